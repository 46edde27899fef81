// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ScorerTally.h"

#include "core/ScorerColumns.h"
#include "data/LeagueConditions.h"
#include "tests/support/MemoryTables.h"

#include <QTest>

namespace {

// Adds up goals per player and checks the ranking: highest total first, and equal totals in the
// order in which the players were first added. Cases feed the tally by hand or from goal rows
// walked in RecordSet order, and the ranking is then flattened to "name=goals" texts. Because ties
// keep the order of arrival, the order in which rows are walked decides the result. The place of a
// ranked row in the four column pairs is checked apart from the tally.
QStringList shown(const std::vector<Scorer>& scorers) {
    QStringList rows;
    for (const Scorer& scorer : scorers)
        rows.append(scorer.name + u'=' + QString::number(scorer.goals));
    return rows;
}

} // namespace

class ScorerTallyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ranksHighestFirstTiesInFirstGoalOrder_data();
    void ranksHighestFirstTiesInFirstGoalOrder();
    void countsEveryScorerBeyondThreeHundred();
    void walksGoalRowsInRecordSetOrder();
    void placesRowsInFourPairsOf37_data();
    void placesRowsInFourPairsOf37();
};

void ScorerTallyTest::ranksHighestFirstTiesInFirstGoalOrder_data() {
    // Goal rows as "name=goals", in walk order.
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("ranked");
    QTest::newRow("totals summed") << QStringList{"A=1", "B=2", "A=2"} << QStringList{"A=3", "B=2"};
    // C gets 1+1, A 2-1 and B 1+1. A negative entry lowers a total, and C stays ahead of B because
    // its first goal came earlier.
    QTest::newRow("ties keep first goal order")
        << QStringList{"C=1", "A=2", "B=1", "A=-1", "C=1", "B=1"}
        << QStringList{"C=2", "B=2", "A=1"};
    QTest::newRow("a late first goal can lead")
        << QStringList{"A=1", "B=1", "C=5"} << QStringList{"C=5", "A=1", "B=1"};
    // Three names that differ in case or accent stay three players. Zarra sums 1+1 and ties with
    // Zárra at 2, so the one added first leads.
    QTest::newRow("case and accents tell players apart")
        << QStringList{"Zarra=1", "ZARRA=1", "Zárra=2", "Zarra=1"}
        << QStringList{"Zarra=2", "Zárra=2", "ZARRA=1"};
    // "=4" has an empty name; its 4 goals are dropped rather than listed under a blank.
    QTest::newRow("no name is no scorer") << QStringList{"=4", "A=1"} << QStringList{"A=1"};
    // A total of 0 keeps its place in the list, so being listed depends on having been added, not
    // on having scored.
    QTest::newRow("zero goals still listed")
        << QStringList{"A=0", "B=1"} << QStringList{"B=1", "A=0"};
}

void ScorerTallyTest::ranksHighestFirstTiesInFirstGoalOrder() {
    QFETCH(QStringList, rows);
    QFETCH(QStringList, ranked);
    ScorerTally tally;
    for (const QString& row : rows) {
        // Splitting at the last '=' leaves the name whole if it holds one itself; for "=4" the
        // position is 0 and the name is empty.
        const qsizetype at = row.lastIndexOf(u'=');
        tally.add(row.left(at), row.mid(at + 1).toInt());
    }
    QCOMPARE(shown(tally.ranked()), ranked);
}

void ScorerTallyTest::countsEveryScorerBeyondThreeHundred() {
    ScorerTally tally;
    // The second round adds to players already known, so it must change totals but neither the
    // number of players nor their order.
    for (int round = 0; round < 2; ++round) {
        for (int player = 1; player <= 400; ++player)
            tally.add(QStringLiteral("P%1").arg(player), player == 350 ? 100 : 1);
    }
    // 800 calls leave 400 players, each added twice.
    QCOMPARE(tally.size(), 400);
    const std::vector<Scorer> ranked = tally.ranked();
    QCOMPARE(ranked.front().name, QStringLiteral("P350"));
    // P350 gets 100 in both rounds and so passes the 349 players added before it.
    QCOMPARE(ranked.front().goals, 200);
    QCOMPARE(ranked[1].name, QStringLiteral("P1"));
    // The others tie at 1+1 goals and keep their order, from P1 right after the leader to P400 at
    // the end.
    QCOMPARE(ranked.back().name, QStringLiteral("P400"));
    QCOMPARE(ranked.back().goals, 2);
}

void ScorerTallyTest::walksGoalRowsInRecordSetOrder() {
    // Table order is not walk order: the 1940 row comes first by season, and a Null goal
    // counts nothing.
    const Table jugador =
        memoryTable(QStringLiteral("jugador"), {"temp", "jorn", "#equipo", "nombre", "#gol"},
                    {{"1941", "01", "#3", "Late", "#1"},
                     {"1940", "02", "#3", "Early", "#1"},
                     {"1940", "01", "#4", "Other club", "#9"},
                     {"1941", "03", "#3", "Early", "~"},
                     {"1941", "02", "#3", "~", "#2"},
                     {"1941", "02", "#3", "Late", "~"}});
    // The walk goes by season, matchday and club: Early's goal in 1940 precedes Late's in 1941,
    // although Late stands first in the table.
    RecordSet rs(jugador, {{"temp"}, {"jorn"}, {"equipo"}});
    const ScorerTally tally = ScorerTally::ofGoalRows(rs, LeagueConditions::goalsOfClub(3));
    // Club 4's 9 goals are filtered out and the 2 goals without a name are dropped. The extra
    // parentheses keep the macro from splitting its arguments at the comma inside the braces.
    QCOMPARE(shown(tally.ranked()), (QStringList{"Early=1", "Late=1"}));
}

// Rows and pairs count from 0, while the case names count from 1. A pair holds 37 rows, so row 36
// ends pair 0, row 37 opens pair 1, and 4 x 37 = 148 rows fit.
void ScorerTallyTest::placesRowsInFourPairsOf37_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("pair");
    QTest::newRow("first") << 0 << 0;
    QTest::newRow("37th") << 36 << 0;
    QTest::newRow("38th opens pair 2") << 37 << 1;
    QTest::newRow("74th") << 73 << 1;
    QTest::newRow("75th") << 74 << 2;
    QTest::newRow("112th opens pair 4") << 111 << 3;
    QTest::newRow("148th") << 147 << 3;
    // Row 148 would fall in a fifth pair, so it gets -1, which callers must not use as a column.
    QTest::newRow("149th not listed") << 148 << -1;
}

void ScorerTallyTest::placesRowsInFourPairsOf37() {
    QFETCH(int, row);
    QFETCH(int, pair);
    QCOMPARE(ScorerColumns::pairOfRow(row), pair);
}

QTEST_GUILESS_MAIN(ScorerTallyTest)
#include "ScorerTallyTest.moc"
