// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/PlayerNames.h"
#include "core/SeasonMatch.h"
#include "data/LeagueDatabase.h"
#include "data/LeagueQueries.h"

// A league's tables and everything made from them once: the seven record sets and the names
// the views look up. Made in one piece, so that it can be made on a thread of its own while
// the window's widgets are built, and then moved into the window's state.
struct LeagueData {
    LeagueData() = default; // no league: every record set empty
    // The record sets are those of these tables.
    LeagueData(LeagueDatabase tables, LeagueQueries recordSets);

    // Moving keeps the tables where they are (the vector's storage moves whole), so the
    // record sets still read them.
    LeagueDatabase database;
    LeagueQueries queries;
    PlayerNames playerNames; // of RsJugadoreNombre, for the player picker
    ClubNames clubNames;     // of Equipos, by key
};
