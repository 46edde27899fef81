// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

class RecordSet;

// Every goal row of one player, as the tab "Jugadores" lists them.
struct PlayerCareer {
    struct GoalRow {
        QString season;
        QString matchday;
        QString goals;
    };
    // One row a season, with the club of its first goal row.
    struct SeasonRow {
        QString club;
        QString season;
    };

    std::vector<GoalRow> goalRows; // in the record set's order
    int total = 0;                 // a Null `gol` counts 0
    std::vector<SeasonRow> seasons;
};

// The goal rows of RsJugador for the player; clubs named from Equipos. A goal row without a
// season starts no season row.
PlayerCareer playerCareer(RecordSet& RsJugador, RecordSet& Equipos, const QString& player);
