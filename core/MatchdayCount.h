// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// How many matchdays a season offers, by its label compared as text ("1936" gives 22);
// 0 for a text in no season group.
int matchdayCount(const QString& season);

// A matchday as the keys write it: "0" put before a one-character matchday, so that "5" and
// "05" both give "05"; any other text as it is.
QString twoDigitMatchday(const QString& matchday);
