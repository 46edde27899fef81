// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Condition.h"

#include <QString>
#include <optional>

// The season of a result count, as its season box gives it.
namespace ResultSeason {

// The season number that stands for every season of the club.
constexpr int allSeasons = 9999;

// The box's text as a season number: a whole number of the 16-bit range, blanks around it
// allowed; none for any other text, the empty one included.
std::optional<int> number(const QString& boxText);

// The matches of the club with this key in the season, or in all seasons for allSeasons.
Condition clubFilter(int key, int season);

} // namespace ResultSeason
