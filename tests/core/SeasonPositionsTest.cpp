// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SeasonPositions.h"

#include "tests/core/SeasonMatchLines.h"

#include <QTest>

// Follows the clubs' places through a season and checks the chart drawn from them. Match lines are
// parsed, the chart is computed with a place per club for each matchday played, and every club is
// flattened to its name followed by its places. The clubs are listed in the order of the last
// table.
class SeasonPositionsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void afterEveryMatchday();
};

void SeasonPositionsTest::afterEveryMatchday() {
    // Matchday 40 is a later phase's; its match of C has no score.
    const auto matches = seasonMatches(
        {"1 A C 1 0", "1 B D 0 0", "2 D A 0 0", "2 B C 2 0", "40 D B 1 1", "40 C A - -"});
    const SeasonPositions chart = seasonPositions(matches, 1990, {});
    // The list holds the matchdays played, not a run from 1 to 40, and a club's positions follow
    // it index by index.
    QCOMPARE(chart.matchdays, (std::vector<int>{1, 2, 40}));
    QStringList seen;
    for (const SeasonPositions::Club& club : chart.clubs) {
        // The club goes in first so that the joined text starts with it, as in "B 2 1 1".
        QStringList positions{club.club};
        for (int p : club.positions)
            positions.append(QString::number(p));
        seen.append(positions.join(u' '));
    }
    // After matchday 1, A leads with 2 points to B's 1. B's 2-0 then brings both to 3, with B
    // ahead on goal difference, +2 to +1. On matchday 40 D also reaches 3 points, but A stays
    // second at +1 to 0.
    QCOMPARE(seen, (QStringList{"B 2 1 1", "A 1 2 2", "D 3 3 3", "C 4 4 4"}));
}

QTEST_GUILESS_MAIN(SeasonPositionsTest)
#include "SeasonPositionsTest.moc"
