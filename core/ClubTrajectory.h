// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <vector>

class RecordSet;

// A club's final standing in one season of the league, as `temporad` keeps it.
struct TrajectorySeason {
    QString season;
    std::optional<int> position; // none outside the first division: no row with a position
    int points = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;

    bool champion() const { return position == 1; }
};

// One entry for every season of the league (leagueSeasons()), in order, for the club of
// this name: the seasons without a position are the gaps of its chart.
std::vector<TrajectorySeason> clubTrajectory(RecordSet& RsTemporad, const QString& club);
