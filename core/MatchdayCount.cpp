// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/MatchdayCount.h"

#include "core/SeasonRanges.h"

namespace {

// Tried in order; the first group that holds the season wins.
constexpr SeasonRange seasonGroups[] = {
    {u"1929", u"1935", 18}, {u"1936", u"1941", 22}, {u"1942", u"1950", 26}, {u"1951", u"1971", 30},
    {u"1972", u"1987", 34}, {u"1988", u"1995", 38}, {u"1996", u"1997", 42}, {u"1998", u"2003", 38},
};

} // namespace

int matchdayCount(const QString& season) {
    return valueForSeason(seasonGroups, season, 0);
}

QString twoDigitMatchday(const QString& matchday) {
    return matchday.size() == 1 ? QStringLiteral("0") + matchday : matchday;
}
