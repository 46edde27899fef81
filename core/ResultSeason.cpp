// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ResultSeason.h"

#include "data/LeagueConditions.h"

namespace ResultSeason {

// Turns the season box's text into a number, and that number into the filter for a club's matches;
// 9999 passes number() like any other and gets its meaning in clubFilter().
std::optional<int> number(const QString& boxText) {
    bool ok = false;
    const short season = boxText.trimmed().toShort(&ok);
    return ok ? std::optional<int>(season) : std::nullopt;
}

Condition clubFilter(int key, int season) {
    if (season == allSeasons)
        return LeagueConditions::matchesOfClub(key);
    return LeagueConditions::matchesOfClubInSeason(key, QString::number(season));
}

} // namespace ResultSeason
