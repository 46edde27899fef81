// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LeagueDatabase.h"

// The six league tables with a few rows each, in no particular order: names that differ in
// case and accents, "ñ", quotes, Nulls, numbers that sort differently as texts, and `partido`
// keys whose club slices carry leading zeros, leading blanks and trailing blanks.
LeagueDatabase smallLeague();
