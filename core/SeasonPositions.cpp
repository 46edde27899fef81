// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SeasonPositions.h"

#include "core/SeasonMatches.h"
#include "core/Standings.h"

// Turns the tables after each matchday into one series of positions per club. The first overload
// works out the matchdays and their tables and passes them to the second, which takes the club
// order from the last table and then goes through the tables in turn. They must stand in matchday
// order, one for each, so that positions[i] belongs to matchdays[i].
SeasonPositions seasonPositions(const std::vector<SeasonMatch>& matches, int season,
                                const ClubNames& names, int pointsPerWin) {
    const std::vector<int> matchdays = seasonMatchdays(matches);
    return seasonPositions(
        matchdays, standingsAfterEach(matches, matchdays,
                                      {season, 0, StandingsVenue::Whole, pointsPerWin}, names));
}

SeasonPositions seasonPositions(const std::vector<int>& matchdays,
                                const std::vector<std::vector<StandingsRow>>& tables) {
    SeasonPositions chart;
    chart.matchdays = matchdays;
    if (tables.empty())
        return chart;
    // After the last matchday every match is counted: that table is the final one.
    QHash<QString, int> indexOf;
    for (const StandingsRow& row : tables.back()) {
        indexOf.insert(row.club, static_cast<int>(chart.clubs.size()));
        chart.clubs.push_back({row.club, {}});
        chart.clubs.back().positions.reserve(chart.matchdays.size());
    }
    // Each table must hold the same clubs as the last: value() gives 0 for an unknown key, which
    // is the first club's index.
    for (const std::vector<StandingsRow>& table : tables) {
        for (const StandingsRow& row : table)
            chart.clubs[indexOf.value(row.club)].positions.push_back(row.position);
    }
    return chart;
}
