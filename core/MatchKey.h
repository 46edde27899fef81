// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

// The parts of a `partido` key: season (1-4), matchday (5-6), home club key (7-9), away
// club key (10-12). A key slice may be filled with zeros or blanks ("007", "  7"); one that
// reads as no number gives 0, a key no club has.
namespace MatchKey {

// The two matchday characters as stored, such as "05".
QString matchday(QStringView partido);
// The matchday as a number; 0 when it reads as none.
int matchdayNumber(QStringView partido);
int homeKey(QStringView partido);
int awayKey(QStringView partido);

} // namespace MatchKey
