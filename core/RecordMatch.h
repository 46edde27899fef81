// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SeasonMatch.h"

#include <QString>

// A match of the league's history as a record lists it, with its season for a click to open
// its matchday.
struct RecordMatch {
    QString season;
    SeasonMatch match;
};
