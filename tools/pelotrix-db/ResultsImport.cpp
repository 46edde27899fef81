// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pelotrix-db/ResultsImport.h"

#include "tools/pelotrix-db/FinalTablesReader.h"
#include "tools/pelotrix-db/LeagueFileWriter.h"
#include "tools/pelotrix-db/MatchListReader.h"
#include "tools/pelotrix-db/ResultsLeague.h"

// Takes a request from its input files to league tables and, with build(), to a database file.
// read() gathers the match list and the optional final tables, has ResultsLeague derive the tables
// from them, and sets a summary line. build() runs read() first and writes only if it succeeded.
// Problems and warnings of each stage end up in the same two lists, and a problem in either input
// stops the work before anything is derived.
ResultsImport::ResultsImport(ResultsRequest request)
    : m_request(std::move(request)) {}

bool ResultsImport::read() {
    m_tables.clear();
    m_problems.clear();
    m_warnings.clear();
    m_summary.clear();

    MatchListReader matches;
    matches.setProgress(m_progress);
    const bool matchesRead = matches.read(m_request.matchesPath, m_request.matchesPath);
    m_problems += matches.problems();
    m_warnings += matches.warnings();

    ResultsOptions options;
    options.pointsPerWin = m_request.pointsPerWin;
    // The final tables are read even if the match list failed, so the problems of both files show
    // in one run.
    if (!m_request.finalTablesPath.isEmpty()) {
        FinalTablesReader finalTables;
        if (finalTables.read(m_request.finalTablesPath, m_request.finalTablesPath))
            options.finalTables = finalTables.rows();
        m_problems += finalTables.problems();
        options.finalTablesFile = m_request.finalTablesPath;
    }
    if (!matchesRead || !m_problems.isEmpty())
        return false;
    // A list can be read without problems and still be empty, since seasons outside the league are
    // left out with just a warning.
    if (matches.matches().empty()) {
        m_problems.append(m_request.matchesPath +
                          QStringLiteral(": no tiene ningún partido de primera división de las "
                                         "temporadas de la liga"));
        return false;
    }

    if (m_progress)
        m_progress(QStringLiteral("calculando las clasificaciones"));
    ResultsLeague league(m_request.matchesPath);
    const bool derived = league.build(matches.matches(), options);
    // Taken over before the result is tested, so a failed build() still tells its reasons.
    m_problems += league.problems();
    m_warnings += league.warnings();
    if (!derived)
        return false;
    m_tables = league.tables();
    m_summary = QStringLiteral("temporadas: %1, equipos: %2, partidos: %3")
                    .arg(league.seasonCount())
                    .arg(league.clubCount())
                    .arg(league.matchCount());
    if (matches.rowsOfOtherDivisions() > 0)
        m_summary += QStringLiteral("; partidos de otras divisiones, fuera: %1")
                         .arg(matches.rowsOfOtherDivisions());
    return true;
}

bool ResultsImport::build() {
    if (!read())
        return false;
    if (m_progress)
        m_progress(QStringLiteral("escribiendo %1").arg(m_request.outputPath));
    // The reason comes without the path, which is why it is put in front below.
    const QString error = writeLeagueFile(m_request.outputPath, m_tables);
    if (!error.isEmpty()) {
        m_problems.append(QStringLiteral("%1: %2").arg(m_request.outputPath, error));
        // read() has already filled the summary; it must not describe a file that was not written.
        m_summary.clear();
        return false;
    }
    m_summary = QStringLiteral("%1: %2").arg(m_request.outputPath, m_summary);
    return true;
}
