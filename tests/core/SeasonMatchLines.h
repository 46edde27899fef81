// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SeasonMatch.h"

#include <QStringList>
#include <vector>

// Matches written one a line for the tables of cases: "matchday home away homeGoals
// awayGoals", "-" for goals not known.

inline std::vector<SeasonMatch> seasonMatches(const QStringList& lines) {
    // An unknown score becomes an empty optional, not 0, so a match without a result stays
    // different from a goalless one.
    const auto goals = [](const QString& text) {
        return text == u"-" ? std::optional<int>() : std::optional<int>(text.toInt());
    };
    std::vector<SeasonMatch> matches;
    for (const QString& line : lines) {
        // The fields must be parted by single blanks, so a club name cannot contain one. All five
        // are read without a check; a shorter line would index past the end.
        const QStringList f = line.split(u' ');
        // The matchday comes first in the text but third in SeasonMatch: "1 4 9 - 0" gives home
        // "4", away "9", matchday 1, no home goals and 0 away goals.
        matches.push_back({f[1], f[2], f[0].toInt(), goals(f[3]), goals(f[4])});
    }
    return matches;
}

// The reverse of seasonMatches: a line written in the plain form comes back unchanged, so expected
// results can be written like the input.
inline QString matchLine(const SeasonMatch& m) {
    const auto goals = [](const std::optional<int>& g) {
        return g ? QString::number(*g) : QStringLiteral("-");
    };
    // The four texts go into one arg call, which fills them in a single pass; a percent sign in a
    // club name is not taken for a place marker.
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(m.matchday)
        .arg(m.home, m.away, goals(m.homeGoals), goals(m.awayGoals));
}

inline QStringList matchLines(const std::vector<SeasonMatch>& matches) {
    QStringList lines;
    for (const SeasonMatch& m : matches)
        lines.append(matchLine(m));
    return lines;
}
