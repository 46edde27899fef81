// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Value;

// A goal value as a match row shows it; a Null value shows as the empty text.
namespace GoalText {

// Decimal digits behind one place for the sign: 2 shows as " 2", -2 as "-2".
QString withSignPlace(const Value& goals);
// Plain decimal digits: 2 shows as "2".
QString plain(const Value& goals);

} // namespace GoalText
