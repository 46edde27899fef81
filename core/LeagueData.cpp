// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LeagueData.h"

#include "core/SeasonMatches.h"
#include "data/OwnThread.h"

LeagueData::LeagueData(LeagueDatabase tables)
    : database(std::move(tables))
    , queries(database)
    , playerNames(queries.RsJugadoreNombre)
    , clubNames(::clubNames(queries.Equipos)) {
    // What the reading and the sorting worked in would otherwise stay with the window.
    releaseFreeHeap();
}
