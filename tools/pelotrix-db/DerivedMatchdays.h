// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>
#include <vector>

// Matchday numbers, from 1, for a season's matches given in the order they were played, each
// as the pair of its clubs' indexes. A match goes into the first matchday in which neither of
// its clubs plays yet, so no club plays twice in one matchday and a match put off to a later
// date goes back to the matchday its clubs missed.
std::vector<int> derivedMatchdays(const std::vector<std::pair<int, int>>& clubsInPlayOrder);
