// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LeagueSeasons.h"

#include <utility>

// Builds the fixed lists of seasons and matchdays as texts, anew on each call. Both ends of a
// range are included, which gives 8 + 64 = 72 seasons.
QStringList leagueSeasons() {
    QStringList seasons;
    for (const auto& [first, last] : {std::pair{1929, 1936}, std::pair{1940, 2003}}) {
        for (int year = first; year <= last; ++year)
            seasons.append(QString::number(year));
    }
    return seasons;
}

QStringList startupMatchdays() {
    QStringList matchdays;
    for (int matchday = 1; matchday <= 18; ++matchday)
        matchdays.append(QString::number(matchday));
    return matchdays;
}
