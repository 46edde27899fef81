// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LeagueOpening.h"

#include "data/LeagueSchema.h"

ReadResult openLeagueDatabase(const QString& path) {
    ReadResult read = readLeagueFile(path);
    if (read.ok()) {
        const QString problem = schemaProblem(read.database);
        if (!problem.isEmpty()) {
            read.error = QStringLiteral("La base de datos %1 no sirve: %2.").arg(path, problem);
            read.database = LeagueDatabase();
        }
    }
    return read;
}
