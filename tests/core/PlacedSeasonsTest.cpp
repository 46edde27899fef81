// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PlacedSeasons.h"

#include "tests/support/MemoryTables.h"

#include <QTest>

// Checks that placedSeasons lists, in ascending order, the seasons in which a club has a position.
// One small table serves all the rows; the data rows vary the club name, including its case, an
// unknown club and no name at all.
class PlacedSeasonsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void seasonsWithAPosition_data();
    void seasonsWithAPosition();
};

void PlacedSeasonsTest::seasonsWithAPosition_data() {
    QTest::addColumn<QString>("club");
    QTest::addColumn<QStringList>("seasons");
    QTest::newRow("a season with a Null position is skipped")
        << "Alfa" << QStringList{"1950", "1952"};
    QTest::newRow("the name without regard to case") << "ALFA" << QStringList{"1950", "1952"};
    QTest::newRow("an empty position is skipped too") << "Beta" << QStringList{"1951"};
    QTest::newRow("an unknown club gives nothing") << "Gamma" << QStringList{};
    QTest::newRow("no name gives nothing") << "" << QStringList{};
}

void PlacedSeasonsTest::seasonsWithAPosition() {
    QFETCH(QString, club);
    QFETCH(QStringList, seasons);
    // Alfa's rows run from 1952 down to 1950, so table order would give the wrong list. Null and
    // empty text are separate cells here: Alfa's 1951 has the one, Beta's 1950 the other, and both
    // must be skipped.
    const Table temporad =
        memoryTable(QStringLiteral("temporad"), {"temporada", "equipo", "puesto"},
                    {{"1952", "Alfa", "#4"},
                     {"1951", "Alfa", "~"},
                     {"1950", "Alfa", "#1"},
                     {"1950", "Beta", ""},
                     {"1951", "Beta", "#2"}});
    // Ordering by temporada first is what turns Alfa's rows into 1950, 1952.
    RecordSet RsTemporad(temporad, {{"temporada"}, {"puesto"}});
    QCOMPARE(placedSeasons(RsTemporad, club), seasons);
}

QTEST_GUILESS_MAIN(PlacedSeasonsTest)
#include "PlacedSeasonsTest.moc"
