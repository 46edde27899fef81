// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pelotrix-db/FinalTablesReader.h"

#include "data/TextMatch.h"
#include "tools/pelotrix-db/CsvReader.h"
#include "tools/pelotrix-db/CsvText.h"
#include "tools/pelotrix-db/LeagueLayout.h"

#include <QHash>
#include <limits>

namespace {

// Turns a CSV of final tables into checked rows. read() loads the text, mapHeader notes which cell
// holds each field, readRow and readNumber check one record at a time, and a last pass looks for
// repeated clubs. Problems pile up in m_problems instead of stopping at the first bad row, and
// read() succeeds only when there are none. These names must stay in the order of the Field enum,
// which indexes them.
const char* const fieldNames[] = {"temporada", "equipo", "puesto",    "puntos",
                                  "gf",        "gc",     "Incidencia"};
constexpr int incidenceWidth = 10;

QString quoted(const QString& text) {
    return QStringLiteral("«%1»").arg(text);
}

} // namespace

// Clears earlier results first, so one reader can read several files in turn. After a false return
// rows() may still hold the rows that passed, so it is to be used only after true.
bool FinalTablesReader::read(const QString& path, const QString& shownName) {
    m_fileName = shownName;
    m_rows.clear();
    m_problems.clear();
    QString text;
    if (const QString problem = readCsvText(path, shownName, text); !problem.isEmpty()) {
        m_problems.append(problem);
        return false;
    }
    CsvReader reader(std::move(text));
    CsvRecord record;
    if (!reader.next(record)) {
        m_problems.append(shownName + QStringLiteral(": está vacío: falta la cabecera"));
        return false;
    }
    // A header the CSV reader could not parse is not mapped. mapHeader reports its own problems,
    // so only the reader's is added here.
    if (!reader.problem().isEmpty() || !mapHeader(record)) {
        if (!reader.problem().isEmpty())
            m_problems.append(
                QStringLiteral("%1:%2: %3").arg(shownName).arg(record.line).arg(reader.problem()));
        return false;
    }
    // A bad record is reported and passed over, so one run lists the problems of the whole file.
    while (reader.next(record)) {
        if (!reader.problem().isEmpty())
            m_problems.append(
                QStringLiteral("%1:%2: %3").arg(shownName).arg(record.line).arg(reader.problem()));
        else
            readRow(record);
    }
    // A club twice in one season's table, names compared as the program compares them.
    QHash<QString, int> seen;
    // Only rows that passed readRow are compared. The first line found stays in the hash, so a
    // third copy also points back to the first.
    for (const FinalTableRow& row : m_rows) {
        const QString key = row.season + u'\n' + TextMatch::foldCase(row.club);
        if (const auto first = seen.constFind(key); first != seen.cend())
            m_problems.append(QStringLiteral("%1:%2: el equipo %3 ya está en la tabla de %4, "
                                             "en la línea %5")
                                  .arg(shownName)
                                  .arg(row.line)
                                  .arg(quoted(row.club), row.season)
                                  .arg(*first));
        else
            seen.insert(key, row.line);
    }
    return m_problems.isEmpty();
}

bool FinalTablesReader::mapHeader(const CsvRecord& header) {
    const QString where = QStringLiteral("%1:%2: ").arg(m_fileName).arg(header.line);
    bool good = true;
    for (int f = 0; f < FieldCount; ++f) {
        // Clears the position left by an earlier file; -1 means the column is absent, which only
        // Incidencia may be.
        m_cellOf[f] = -1;
        for (int c = 0; c < static_cast<int>(header.cells.size()); ++c) {
            if (header.cells[c].text.compare(QLatin1String(fieldNames[f]), Qt::CaseInsensitive) ==
                0)
                m_cellOf[f] = c;
        }
        if (m_cellOf[f] < 0 && f != Incidence) {
            m_problems.append(where + QStringLiteral("falta el campo ") +
                              quoted(QString::fromLatin1(fieldNames[f])));
            good = false;
        }
    }
    return good;
}

// Gives true with a number, true without one for an empty puesto, or false after reporting a
// problem. It indexes the cells directly, so readRow must check the record's length first.
bool FinalTablesReader::readNumber(const QString& where, const CsvRecord& record, Field field,
                                   std::optional<int>& number) {
    const QString text = record.cells[m_cellOf[field]].text.trimmed();
    const QString name = quoted(QString::fromLatin1(fieldNames[field]));
    number.reset();
    if (text.isEmpty()) {
        if (field == Position)
            return true;
        m_problems.append(where + QStringLiteral("falta el valor del campo ") + name);
        return false;
    }
    bool ok = false;
    const int value = text.toInt(&ok);
    // The value must fit 16 bits: 40000 parses as an int but is refused here.
    if (!ok || value < std::numeric_limits<qint16>::min() ||
        value > std::numeric_limits<qint16>::max()) {
        m_problems.append(where + QStringLiteral("%1 no es un número entero de -32768 a 32767 "
                                                 "(campo %2)")
                                      .arg(quoted(text), name));
        return false;
    }
    number = value;
    return true;
}

void FinalTablesReader::readRow(const CsvRecord& record) {
    const QString where = QStringLiteral("%1:%2: ").arg(m_fileName).arg(record.line);
    // The record must reach the last column in use, not match the header's length. With the six
    // required fields first and an unknown seventh column, six cells are enough. An absent
    // Incidencia adds -1 + 1 = 0.
    int needed = 0;
    for (int f = 0; f < FieldCount; ++f)
        needed = std::max(needed, m_cellOf[f] + 1);
    if (static_cast<int>(record.cells.size()) < needed) {
        m_problems.append(where + QStringLiteral("tiene %1 campos y le hacen falta %2")
                                      .arg(record.cells.size())
                                      .arg(needed));
        return;
    }
    FinalTableRow row;
    row.line = record.line;
    bool good = true;
    row.season = record.cells[m_cellOf[Season]].text.trimmed();
    if (!isLeagueSeason(row.season)) {
        m_problems.append(where + QStringLiteral("la temporada %1 no es de la liga (1929 a 1936 "
                                                 "y 1940 a 2003)")
                                      .arg(quoted(row.season)));
        good = false;
    }
    // The name is kept as written, outer blanks included; trimming serves only to tell whether it
    // is blank.
    row.club = record.cells[m_cellOf[Club]].text;
    if (row.club.trimmed().isEmpty()) {
        m_problems.append(where + QStringLiteral("falta el valor del campo «equipo»"));
        good = false;
    }
    std::optional<int> points, goalsFor, goalsAgainst;
    // readNumber stands before the && so that it runs even when the row has already failed; the
    // other way round, later problems in the row would go unreported.
    good = readNumber(where, record, Position, row.position) && good;
    good = readNumber(where, record, Points, points) && good;
    good = readNumber(where, record, GoalsFor, goalsFor) && good;
    good = readNumber(where, record, GoalsAgainst, goalsAgainst) && good;
    // Without the column, or with a null cell, incidence stays unset and is derived later. Other
    // text is kept once its length and content pass.
    if (m_cellOf[Incidence] >= 0) {
        const CsvCell& cell = record.cells[m_cellOf[Incidence]];
        if (cell.text.size() > incidenceWidth) {
            m_problems.append(where + QStringLiteral("el campo «Incidencia» tiene más de %1 "
                                                     "caracteres")
                                          .arg(incidenceWidth));
            good = false;
        } else if (const QString problem = storedTextProblem(cell.text); !problem.isEmpty()) {
            m_problems.append(where + QStringLiteral("el campo «Incidencia» ") + problem);
            good = false;
        } else if (!cell.isNull()) {
            row.incidence = cell.text;
        }
    }
    // Past this point the three numbers are set, because readNumber accepts an empty cell only for
    // puesto.
    if (!good)
        return;
    row.points = *points;
    row.goalsFor = *goalsFor;
    row.goalsAgainst = *goalsAgainst;
    m_rows.push_back(std::move(row));
}
