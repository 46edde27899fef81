// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// How many of a club's matches of a season belong to its first half, by season label. The
// label is compared as text with the ranges of the league's formats; an unknown label gets 19.
int firstHalfSize(const QString& season);
