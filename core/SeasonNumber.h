// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A season box's text read as a number and written back as plain digits, so that a typed
// "1950" stays "1950", " 1950" becomes "1950" and an empty or non-numeric text gives "0".
// Only the leading blanks, an optional sign and the digits after them are read.
QString seasonNumberText(const QString& boxText);
