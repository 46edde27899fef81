// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

// A part of a whole in per cent as the result boxes show it: worked out in floating point,
// rounded to single precision, at most seven significant digits without trailing zeros, the
// locale's decimal separator, no group separator and no per cent sign. "0" when the whole is 0.
QString shareText(int part, int whole, const QLocale& locale = QLocale());
