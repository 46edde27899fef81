// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pelotrix-db/DerivedMatchdays.h"

// Places each match greedily, keeping for each club a list of taken days that grows on demand.
// Days past a list's end count as free; club indexes must not be negative.
std::vector<int> derivedMatchdays(const std::vector<std::pair<int, int>>& clubsInPlayOrder) {
    std::vector<std::vector<bool>> plays; // by club, by matchday - 1
    const auto busy = [&](int club, int day) {
        return club < static_cast<int>(plays.size()) &&
               day < static_cast<int>(plays[club].size()) && plays[club][day];
    };
    const auto mark = [&](int club, int day) {
        if (club >= static_cast<int>(plays.size()))
            plays.resize(club + 1);
        if (day >= static_cast<int>(plays[club].size()))
            plays[club].resize(day + 1, false);
        plays[club][day] = true;
    };
    std::vector<int> days;
    days.reserve(clubsInPlayOrder.size());
    for (const auto& [home, away] : clubsInPlayOrder) {
        // The search restarts at the first day for each match: (0,1), (0,2), (2,3) give matchdays
        // 1, 2, 1.
        int day = 0;
        while (busy(home, day) || busy(away, day))
            ++day;
        mark(home, day);
        mark(away, day);
        days.push_back(day + 1);
    }
    return days;
}
