// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LeagueOpening.h"

#include "data/LeagueReading.h"
#include "data/LeagueSchema.h"

namespace {

// A league whose tables all read but do not hold the league's fields is no league.
ReadResult checked(ReadResult read, const QString& path) {
    if (read.ok()) {
        const QString problem = schemaProblem(read.database);
        if (!problem.isEmpty()) {
            read.error = QStringLiteral("La base de datos %1 no sirve: %2.").arg(path, problem);
            read.database = LeagueDatabase();
        }
    }
    return read;
}

} // namespace

ReadResult openLeagueDatabase(const QString& path) {
    return checked(readLeagueFile(path), path);
}

OpenedLeague openLeague(const QString& path) {
    LeagueReading reading(path);
    LeagueQueries queries(reading);
    ReadResult read = checked(reading.finish(), path);
    // Without a league the record sets go, before the tables they were built on.
    if (!read.ok())
        return {std::move(read), LeagueQueries()};
    return {std::move(read), std::move(queries)};
}
