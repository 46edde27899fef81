// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/MatchText.h"

#include "core/ResultsGrid.h"

// Puts a match, or a season with its matchday, into one line of text; a club key that `names` does
// not hold is shown as the key itself.
QString matchText(const SeasonMatch& match, const ClubNames& names) {
    return QStringLiteral("%1 %2 %3")
        .arg(names.value(match.home, match.home), ResultsGrid::scoreText(match),
             names.value(match.away, match.away));
}

QString seasonMatchdayText(const QString& season, int matchday) {
    return QStringLiteral("%1 J%2").arg(season).arg(matchday);
}
