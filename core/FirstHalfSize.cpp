// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FirstHalfSize.h"

#include "core/SeasonRanges.h"

namespace {

// Searched from the top: the first range holding the label wins.
constexpr SeasonRange ranges[] = {
    {u"1929", u"1934", 9},  {u"1935", u"1936", 11}, {u"1940", u"1941", 11}, {u"1942", u"1950", 13},
    {u"1951", u"1971", 15}, {u"1972", u"1986", 17}, {u"1987", u"1987", 22}, {u"1988", u"1995", 19},
    {u"1996", u"1997", 21}, {u"1998", u"2002", 19},
};

constexpr int otherSeasons = 19;

} // namespace

int firstHalfSize(const QString& season) {
    return valueForSeason(ranges, season, otherSeasons);
}
