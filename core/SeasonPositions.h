// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SeasonMatch.h"
#include "core/Standings.h"

#include <QString>
#include <vector>

// Each club's position in the table after every matchday of the season, for its chart.
struct SeasonPositions {
    std::vector<int> matchdays; // as seasonMatchdays() gives them
    struct Club {
        QString club;               // key
        std::vector<int> positions; // one for each of the matchdays
    };
    std::vector<Club> clubs; // in the order of the table after the last matchday
};

// The positions by standings() after each matchday; pointsPerWin 0 for the season's own.
SeasonPositions seasonPositions(const std::vector<SeasonMatch>& matches, int season,
                                const ClubNames& names, int pointsPerWin = 0);

// The same from the tables after each of the matchdays, as standingsAfterEach() gives them.
SeasonPositions seasonPositions(const std::vector<int>& matchdays,
                                const std::vector<std::vector<StandingsRow>>& tables);
