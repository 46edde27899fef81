// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SeasonTotals.h"

#include <QString>
#include <vector>

class RecordSet;

// A club's matches of one season, as the tab "Partidos de Equipos" lists them: in the record
// set's order, split into the season's two halves, with the season's totals.
struct ClubSeasonMatches {
    struct Row {
        QString matchday;  // as stored, "05"
        QString home;      // club names from Equipos; empty for a key no club has
        QString homeGoals; // with a place for the sign
        QString awayGoals;
        QString away;
    };

    std::vector<Row> firstHalf;
    std::vector<Row> secondHalf;
    SeasonTotals totals;
};

// The matches of RsPartidos of the club with key `clubKey` in the season (a season box's
// text); the first half holds as many as firstHalfSize() gives for the season.
ClubSeasonMatches clubSeasonMatches(RecordSet& RsPartidos, RecordSet& Equipos, int clubKey,
                                    const QString& season);
