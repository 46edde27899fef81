// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>
#include <vector>

// (home, away) pairs of one matchday, as indexes 0 to n - 1.
using Matchday = std::vector<std::pair<int, int>>;

// A double round robin of n clubs (n even): 2(n - 1) matchdays in which every club plays once
// a matchday and meets every other once at home and once away; the second half repeats the
// first with the grounds swapped.
std::vector<Matchday> doubleRoundRobin(int n);
