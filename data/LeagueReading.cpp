// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LeagueReading.h"

#include "data/OwnThread.h"
#include "data/jet/Database.h"

#include <QStringList>

// Opens the file, then gives each table spec a thread of its own, which reads into that table's
// slot of m_tables and leaves a Read in a shared future. table() waits for one of those futures;
// finish() goes through them in spec order and moves the tables out. The threads hold references
// to the file, the specs and the slots, so the specs behind the span must outlive this object.
LeagueReading::LeagueReading(const QString& path, std::span<const TableSpec> tables)
    : m_file(std::make_unique<jet::Database>())
    , m_specs(tables) {
    start(m_file->open(path));
}

LeagueReading::LeagueReading(QByteArrayView bytes, const QString& path,
                             std::span<const TableSpec> tables)
    : m_file(std::make_unique<jet::Database>())
    , m_specs(tables) {
    start(m_file->open(bytes, path));
}

LeagueReading::~LeagueReading() {
    // The threads still use members that are destroyed right after this body, so they must all
    // have ended first.
    for (const std::shared_future<Read>& read : m_reads)
        read.wait();
}

void LeagueReading::start(QString opened) {
    m_opened = std::move(opened);
    if (!m_opened.isEmpty())
        return;
    // Every table has its place before any thread writes into it, and none moves after.
    m_tables.resize(m_specs.size());
    for (size_t i = 0; i < m_specs.size(); ++i) {
        const TableSpec& spec = m_specs[i];
        QStringList needed;
        for (const FieldSpec& field : spec.fields)
            needed.append(field.name);
        m_reads.push_back(
            onOwnThread([&file = *m_file, &spec, &table = m_tables[i], needed = std::move(needed)] {
                Read read;
                read.problem = file.readLeagueTable(spec.name, needed, table);
                read.usable = read.problem.isEmpty() && tableProblem(spec, &table).isEmpty();
                return read;
            }).share());
    }
}

const Table* LeagueReading::table(QStringView name) const {
    // When the file did not open there are no reads, and the search ends in nullptr without
    // waiting.
    for (size_t i = 0; i < m_reads.size(); ++i) {
        if (m_specs[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return m_reads[i].get().usable ? &m_tables[i] : nullptr;
    }
    return nullptr;
}

ReadResult LeagueReading::finish() {
    ReadResult result;
    result.error = m_opened;
    for (const std::shared_future<Read>& read : m_reads) {
        // After the first problem no later result is looked at, so the earliest table in the specs
        // decides the error even if another failed sooner.
        if (result.ok())
            result.error = read.get().problem;
    }
    // On a problem the tables stay here, for what may still point at them.
    if (result.ok())
        result.database = LeagueDatabase(std::exchange(m_tables, {}));
    return result;
}
