// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/StoredStandings.h"

#include "data/RecordSet.h"
#include "tests/core/SeasonMatchLines.h"
#include "tests/support/MemoryTables.h"

#include <QTest>

// Checks how the standings computed from match results are compared with positions stored in a
// table. Qt calls each _data slot first, and the slot of the same name then runs once per row. The
// comparison has two inputs: match lines become a season and then standings, while rows of
// temporad pass through a record set into stored positions. Both meet in checkStoredPositions,
// together with the verdict of resultsComplete, which decides whether a disagreement may be
// reported at all.
class StoredStandingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void complete_data();
    void complete();
    void lastMatchdayAgainstStored_data();
    void lastMatchdayAgainstStored();
};

void StoredStandingsTest::complete_data() {
    QTest::addColumn<QStringList>("matches");
    QTest::addColumn<bool>("complete");
    QTest::newRow("every match played") << QStringList{"1 A B 1 0", "2 B A 0 0"} << true;
    // One unknown side of a score is enough to make the season incomplete, even though the other
    // side is given.
    QTest::newRow("a score not known") << QStringList{"1 A B 1 0", "2 B A - 0"} << false;
    // Every score is known here, but A and C have played two matches while B and D have played
    // one, so the season still counts as incomplete.
    QTest::newRow("a club with fewer matches")
        << QStringList{"1 A B 1 0", "1 C D 0 0", "2 A C 2 2"} << false;
    // An empty season has no unknown score and no uneven club, yet it must not pass for a complete
    // one.
    QTest::newRow("no matches") << QStringList{} << false;
}

void StoredStandingsTest::complete() {
    QFETCH(QStringList, matches);
    QFETCH(bool, complete);
    QCOMPARE(resultsComplete(seasonMatches(matches)), complete);
}

void StoredStandingsTest::lastMatchdayAgainstStored_data() {
    QTest::addColumn<QList<QStringList>>("temporad");
    QTest::addColumn<QStringList>("matches");
    QTest::addColumn<QStringList>("expected");
    // Computed: Betis 1, Celta 2, Deportivo 3.
    const QStringList played{"1 1 2 2 0", "2 2 3 1 0", "3 3 1 0 3"};
    // The 1991 row gives Betis another position, so this row also proves that stored positions are
    // taken from the requested season alone.
    QTest::newRow("equal") << QList<QStringList>{{"1990", "Betis", "#1"},
                                                 {"1990", "Celta", "#2"},
                                                 {"1990", "Deportivo", "#3"},
                                                 {"1991", "Betis", "#3"}}
                           << played << QStringList{"1 1 1", "2 2 2", "3 3 3"};
    // Deportivo has no stored row. In a complete season that counts as a difference, just as a
    // wrong position does.
    QTest::newRow("two swapped, one missing")
        << QList<QStringList>{{"1990", "Celta", "#1"}, {"1990", "Betis", "#2"}} << played
        << QStringList{"1 1 2 differs", "2 2 1 differs", "3 3 - differs"};
    // A stored row whose position is Null gives the same result as no row at all.
    QTest::newRow("Null position") << QList<QStringList>{{"1990", "Betis", "#1"},
                                                         {"1990", "Celta", "#2"},
                                                         {"1990", "Deportivo", "~"}}
                                   << played << QStringList{"1 1 1", "2 2 2", "3 3 - differs"};
    // Deportivo's last match has no score: nothing is compared.
    QTest::newRow("incomplete") << QList<QStringList>{{"1990", "Celta", "#1"},
                                                      {"1990", "Betis", "#2"}}
                                << QStringList{"1 1 2 2 0", "2 2 3 1 0", "3 3 1 - 3"}
                                << QStringList{"1 1 2", "2 2 1", "3 3 -"};
}

void StoredStandingsTest::lastMatchdayAgainstStored() {
    QFETCH(QList<QStringList>, temporad);
    QFETCH(QStringList, matches);
    QFETCH(QStringList, expected);
    const Table table =
        memoryTable(QStringLiteral("temporad"), {"temporada", "equipo", "#puesto"}, temporad);
    RecordSet RsTemporad(table, {{"temporada"}, {"puesto"}});
    // Match lines give clubs by number and temporad gives them by name; this map is what joins the
    // two.
    const ClubNames names{{"1", "Betis"}, {"2", "Celta"}, {"3", "Deportivo"}};
    const auto season = seasonMatches(matches);
    const auto checks =
        checkStoredPositions(standings(season, {1990}, names), names,
                             storedPositions(RsTemporad, "1990"), resultsComplete(season));
    // Each check is flattened to one line, so a failure shows readable text: club 1 computed first
    // but stored second gives "1 1 2 differs", and "-" stands for no stored position.
    QStringList seen;
    for (const PositionCheck& c : checks)
        seen.append(QStringLiteral("%1 %2 %3%4")
                        .arg(c.club)
                        .arg(c.position)
                        .arg(c.storedPosition ? QString::number(*c.storedPosition) : "-")
                        .arg(c.differs ? " differs" : ""));
    QCOMPARE(seen, expected);
}

QTEST_GUILESS_MAIN(StoredStandingsTest)
#include "StoredStandingsTest.moc"
