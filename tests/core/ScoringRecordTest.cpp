// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ScoringRecord.h"

#include "core/Lookups.h"
#include "tests/support/MemoryTables.h"

#include <QTest>

namespace {

// One player, Pepe, who moved from club 3 (Alfa) to club 4 (Beta) in 1950.
Table goalRows() {
    // Goal rows name the club by number, whereas the squad rows below name it by text. Player and
    // season are what the two tables share here.
    return memoryTable(QStringLiteral("jugador"), {"temp", "jorn", "#equipo", "nombre", "#gol"},
                       {{"1950", "01", "#3", "Pepe", "#2"},
                        {"1950", "20", "#4", "Pepe", "#1"},
                        {"1950", "21", "#4", "Pepe", "~"},
                        {"1950", "21", "#4", "Otro", "#5"},
                        {"1951", "01", "#4", "Pepe", "#4"}});
}

// The rows are out of season order on purpose: the order of the result must come from the index,
// not from the table. Otro's row must be passed over, and the row with a Null season must be kept.
Table squadRows() {
    return memoryTable(QStringLiteral("jugadore"), {"anos", "equipo", "nombre"},
                       {{"1951", "Beta", "Pepe"},
                        {"1950", "Beta", "Pepe"},
                        {"1950", "Alfa", "Pepe"},
                        {"1950", "Beta", "Otro"},
                        {"~", "Gamma", "Pepe"}});
}

} // namespace

class ScoringRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sumsSeasonGoalsForEveryClub_data();
    void sumsSeasonGoalsForEveryClub();
    void listsSquadRowsWithSeasonGoalsAndTotal();
};

void ScoringRecordTest::sumsSeasonGoalsForEveryClub_data() {
    QTest::addColumn<QString>("season");
    QTest::addColumn<QString>("player");
    QTest::addColumn<int>("goals");
    // Pepe's 2 goals for club 3 and 1 for club 4 make 3. Otro's 5 in the same season stay out.
    QTest::newRow("both clubs, Null counts 0") << "1950"
                                               << "Pepe" << 3;
    QTest::newRow("other season") << "1951"
                                  << "Pepe" << 4;
    QTest::newRow("other player") << "1950"
                                  << "Otro" << 5;
    // A season without goal rows sums to 0, so the caller needs no separate check for a missing
    // season.
    QTest::newRow("no goals") << "1952"
                              << "Pepe" << 0;
}

void ScoringRecordTest::sumsSeasonGoalsForEveryClub() {
    QFETCH(QString, season);
    QFETCH(QString, player);
    QFETCH(int, goals);
    const Table jugador = goalRows();
    RecordSet RsJugador(jugador, {{"temp"}, {"jorn"}, {"equipo"}});
    // The sum takes no club, which is why a player who moved gets the goals of both clubs
    // together.
    QCOMPARE(SumaGolJug(RsJugador, season, player), goals);
}

void ScoringRecordTest::listsSquadRowsWithSeasonGoalsAndTotal() {
    const Table jugador = goalRows();
    const Table jugadore = squadRows();
    RecordSet RsJugador(jugador, {{"temp"}, {"jorn"}, {"equipo"}});
    // Sorting by season, club and name puts Alfa before Beta within 1950, which fixes the order of
    // the lists compared below.
    RecordSet RsJugadoreAnos(jugadore, {{"anos"}, {"equipo"}, {"nombre"}});
    const ScoringRecord record =
        ScoringRecord::of(RsJugadoreAnos, RsJugador, QStringLiteral("Pepe"));
    // The season-less row comes first (Null sorts first) and adds no goals item; both 1950
    // rows carry his 3 goals for the two clubs, so the total counts them twice.
    QCOMPARE(record.seasons, (QStringList{"", "1950", "1950", "1951"}));
    // The label of the total is appended to the clubs, so this list is one longer than the
    // seasons.
    QCOMPARE(record.clubs, (QStringList{"Gamma", "Alfa", "Beta", "Beta", "Total Goles"}));
    // The lists do not line up by index: goals[0] belongs to seasons[1], because the first row
    // adds no goals item. The sum 3+3+4 = 10 comes last, like its label.
    QCOMPARE(record.goals, (QStringList{"3", "3", "4", "10"}));
}

QTEST_GUILESS_MAIN(ScoringRecordTest)
#include "ScoringRecordTest.moc"
