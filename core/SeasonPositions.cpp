// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SeasonPositions.h"

#include "core/SeasonMatches.h"
#include "core/Standings.h"

SeasonPositions seasonPositions(const std::vector<SeasonMatch>& matches, int season,
                                const ClubNames& names, int pointsPerWin) {
    SeasonPositions chart;
    chart.matchdays = seasonMatchdays(matches);
    QHash<QString, int> indexOf;
    const auto final = standings(matches, {season, 0, StandingsVenue::Whole, pointsPerWin}, names);
    for (const StandingsRow& row : final) {
        indexOf.insert(row.club, static_cast<int>(chart.clubs.size()));
        chart.clubs.push_back({row.club, {}});
        chart.clubs.back().positions.reserve(chart.matchdays.size());
    }
    for (int matchday : chart.matchdays) {
        const StandingsOptions options{season, matchday, StandingsVenue::Whole, pointsPerWin};
        for (const StandingsRow& row : standings(matches, options, names))
            chart.clubs[indexOf.value(row.club)].positions.push_back(row.position);
    }
    return chart;
}
