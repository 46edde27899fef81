// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SeasonMatch.h"

#include <QString>

// A match as a line of a record: "Home 7-0 Away", the clubs by name.
QString matchText(const SeasonMatch& match, const ClubNames& names);

// Where a match or a run stands in the league's history: "1950 J5".
QString seasonMatchdayText(const QString& season, int matchday);
