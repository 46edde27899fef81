// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ClubTrajectory.h"

#include "data/RecordSet.h"
#include "tests/support/MemoryTables.h"

#include <QTest>

// Builds a club's trajectory from a table of final positions and checks that it covers the league
// seasons in order, whether or not the club has a position in them. The seasons with a position
// are turned into text and compared as a list; one without is checked by its place in the result.
class ClubTrajectoryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everySeason();
};

void ClubTrajectoryTest::everySeason() {
    const Table temporad = memoryTable(QStringLiteral("temporad"),
                                       {"temporada", "equipo", "#puesto", "#puntos", "#gf", "#gc"},
                                       {{"1930", "Betis", "#1", "#25", "#40", "#20"},
                                        {"1929", "Betis", "#4", "#18", "#30", "#28"},
                                        {"1931", "Betis", "~", "#0", "#0", "#0"},
                                        {"1929", "Celta", "#1", "#26", "#41", "#19"},
                                        {"2003", "Betis", "#20", "#30", "#35", "#60"}});
    RecordSet RsTemporad(temporad, {{"temporada"}, {"puesto"}});
    const std::vector<TrajectorySeason> seasons = clubTrajectory(RsTemporad, "Betis");
    // Betis has rows for four seasons, yet the result has 72 entries.
    QCOMPARE(seasons.size(), size_t(72));
    QStringList seen;
    for (const TrajectorySeason& s : seasons)
        if (s.position)
            seen.append(QStringLiteral("%1 %2 %3 %4-%5%6")
                            .arg(s.season)
                            .arg(*s.position)
                            .arg(s.points)
                            .arg(s.goalsFor)
                            .arg(s.goalsAgainst)
                            .arg(s.champion() ? " champion" : ""));
    // The 1930 row is stored before 1929 but comes after it here; Celta's 1929 title must not show
    // up.
    QCOMPARE(seen,
             (QStringList{"1929 4 18 30-28", "1930 1 25 40-20 champion", "2003 20 30 35-60"}));
    // Counting from 1929 at index 0, 1931 is at index 2: its Null puesto leaves the position
    // unset.
    QCOMPARE(seasons[2].season, QStringLiteral("1931"));
    QVERIFY(!seasons[2].position);
}

QTEST_GUILESS_MAIN(ClubTrajectoryTest)
#include "ClubTrajectoryTest.moc"
