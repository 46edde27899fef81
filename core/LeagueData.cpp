// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LeagueData.h"

#include "core/SeasonMatches.h"
#include "data/OwnThread.h"

LeagueData::LeagueData(LeagueDatabase tables, LeagueQueries recordSets)
    : database(std::move(tables))
    , queries(std::move(recordSets))
    , playerNames(queries.RsJugadoreNombre)
    , clubNames(::clubNames(queries.Equipos)) {
    // What the reading and the sorting worked in would otherwise stay with the window.
    releaseFreeHeap();
}
