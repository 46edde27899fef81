// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/jet/TableReader.h"

#include "data/OwnThread.h"
#include "data/jet/Bytes.h"
#include "data/jet/DatabaseFile.h"
#include "data/jet/PageReader.h"
#include "data/jet/UsageMap.h"

#include <algorithm>

namespace jet {

namespace {

constexpr uchar dataPageType = 0x01;
constexpr int definitionPointerOffset = 4;

// A run takes at least this many pages, so that a thread is worth its start.
constexpr size_t fewestPagesInRun = 48;
constexpr int mostRuns = 4;

} // namespace

TableReader::TableReader(const DatabaseFile& file, const TableDefinition& definition, QString name)
    : m_file(file)
    , m_definition(definition)
    , m_name(std::move(name)) {}

QString TableReader::read(const std::vector<int>& chosen, std::vector<Column> columns,
                          Table& table) {
    std::vector<quint32> pages;
    QString problem = UsageMap::pages(m_file, m_definition.usedPages, m_name, pages);
    if (!problem.isEmpty())
        return problem;
    table = Table(m_name, std::move(columns));
    std::vector<int> firstRows;
    QString pagesProblem = countRows(pages, firstRows);
    // Only rows counted on pages found sound are ever made: no more than the declared count.
    table.appendEmptyRows(firstRows.back());
    const std::span<const quint32> sound(pages.data(), firstRows.size() - 1);
    // A row that cannot be read comes before what ended the pages.
    if (QString rowProblem = readRows(sound, firstRows, chosen, table); !rowProblem.isEmpty())
        return rowProblem;
    if (!pagesProblem.isEmpty())
        return pagesProblem;
    if (static_cast<quint32>(table.rowCount()) < m_definition.rowCount)
        return m_file.damaged(QStringLiteral("faltan filas de la tabla «%1»").arg(m_name));
    return QString();
}

QString TableReader::countRows(const std::vector<quint32>& pages,
                               std::vector<int>& firstRows) const {
    firstRows.assign(1, 0);
    quint32 rows = 0;
    for (const quint32 number : pages) {
        const uchar* page = m_file.page(number);
        if (page[0] != dataPageType ||
            bytes::u32(page + definitionPointerOffset) != m_definition.page)
            return m_file.damaged(
                QStringLiteral(
                    "el mapa de páginas de la tabla «%1» lista una página que no es suya")
                    .arg(m_name));
        // The rows met on a damaged page before the damage are read all the same.
        const auto damaged = [&](const QString& why) {
            firstRows.push_back(static_cast<int>(rows));
            return m_file.damaged(why);
        };
        const PageRows slots(page, m_file.format());
        if (!slots.valid())
            return damaged(unreadableRow(m_name));
        for (int r = 0; r < slots.count(); ++r) {
            RowSlot slot;
            if (!slots.row(r, slot))
                return damaged(unreadableRow(m_name));
            if (slot.skipped())
                continue;
            if (rows == m_definition.rowCount)
                return damaged(
                    QStringLiteral("la tabla «%1» tiene más filas de las que declara").arg(m_name));
            ++rows;
        }
        firstRows.push_back(static_cast<int>(rows));
    }
    return QString();
}

QString TableReader::readRows(std::span<const quint32> pages, const std::vector<int>& firstRows,
                              const std::vector<int>& chosen, Table& table) const {
    // The runs share out the rows evenly, each from a page of its own on.
    const int runs = runsFor(pages.size(), chosen);
    std::vector<size_t> starts = {0};
    for (int run = 1; run < runs; ++run) {
        const int row = static_cast<int>(static_cast<qint64>(firstRows.back()) * run / runs);
        const auto page = static_cast<size_t>(
            std::lower_bound(firstRows.begin(), firstRows.end() - 1, row) - firstRows.begin());
        if (page > starts.back())
            starts.push_back(page);
    }
    starts.push_back(pages.size());
    const auto readRun = [&](size_t run) {
        PageReader reader(m_file, m_definition, m_name);
        const size_t first = starts[run];
        const size_t end = starts[run + 1];
        reader.read(pages.subspan(first, end - first), firstRows[first], firstRows[end], chosen,
                    table);
        return reader.problem();
    };
    std::vector<std::future<QString>> others;
    for (size_t run = 1; run + 1 < starts.size(); ++run)
        others.push_back(onOwnThread([&readRun, run] { return readRun(run); }));
    QString problem = readRun(0);
    // Runs go in the order of their rows: the first problem told is the first met reading on.
    for (std::future<QString>& other : others) {
        QString otherProblem = other.get();
        if (problem.isEmpty())
            problem = std::move(otherProblem);
    }
    return problem;
}

int TableReader::runsFor(size_t pageCount, const std::vector<int>& chosen) const {
    // A long value's bytes count against the file's size in the order of the rows, so a table
    // that has them is read in one run.
    for (const int c : chosen) {
        const Type type = m_definition.columns[c].type();
        if (type == Type::Memo || type == Type::Ole)
            return 1;
    }
    return static_cast<int>(std::clamp<size_t>(pageCount / fewestPagesInRun, 1, mostRuns));
}

} // namespace jet
