// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FixtureHistory.h"

#include "tests/support/WorkedFixtureExample.h"

#include <QTest>
#include <utility>
#include <vector>

using Scores = std::vector<std::pair<int, int>>;
// Lets QTest carry the scores in a data column. The alias is needed because the comma inside
// std::pair<int, int> would split the macro's argument in two.
Q_DECLARE_METATYPE(Scores)

namespace {

// The meetings go in one by one in the order given, which matters because the runs depend on it.
FixtureHistory historyOf(const Scores& scores) {
    FixtureHistory history;
    for (const auto& [home, away] : scores)
        history.addMeeting(home, away);
    return history;
}

} // namespace

// Feeds short lists of scores to a history and checks its summary texts, its longest runs and the
// grouping of rows.
class FixtureHistoryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void workedExample();
    void shares_data();
    void shares();
    void allWins();
    void runsAcrossTheWholeHistory_data();
    void runsAcrossTheWholeHistory();
    void noMeetingCountsNothing();
    void groups_data();
    void groups();
};

void FixtureHistoryTest::workedExample() {
    // Two home wins, a draw and an away win.
    const FixtureHistory history = historyOf({{2, 1}, {0, 0}, {1, 3}, {1, 0}});
    const FixtureHistory::Summary summary =
        history.summary(QStringLiteral("Betis"), QStringLiteral("Sevilla"));
    QCOMPARE(summary.labels, WorkedFixtureExample::summaryLabels());
    QCOMPARE(summary.values, WorkedFixtureExample::summaryValues());
}

void FixtureHistoryTest::shares_data() {
    QTest::addColumn<Scores>("scores");
    QTest::addColumn<QStringList>("shares"); // rows 2 to 4
    QTest::newRow("one of each: 33 each, 99 in all")
        << Scores{{1, 0}, {1, 1}, {0, 1}} << QStringList{"1 - 33 %", "1 - 33 %", "1 - 33 %"};
    // 200 / 3 is 66.67 and is cut, not rounded, so the shares need not add up to 100.
    QTest::newRow("two wins and a draw: 66, not 67")
        << Scores{{2, 0}, {3, 1}, {2, 2}} << QStringList{"2 - 66 %", "1 - 33 %", "0 - 0 %"};
    QTest::newRow("two away wins of three")
        << Scores{{0, 1}, {0, 0}, {1, 2}} << QStringList{"0 - 0 %", "1 - 33 %", "2 - 66 %"};
}

void FixtureHistoryTest::shares() {
    QFETCH(Scores, scores);
    QFETCH(QStringList, shares);
    const QStringList values = historyOf(scores).summary({}, {}).values;
    // Value 0 is the number of meetings; the next three are home wins, draws and away wins.
    QCOMPARE(values.mid(1, 3), shares);
}

void FixtureHistoryTest::allWins() {
    const int n = 7;
    FixtureHistory history;
    for (int i = 0; i < n; ++i)
        history.addMeeting(2, 0);
    const QStringList values = history.summary({}, {}).values;
    QCOMPARE(values.mid(0, 4), (QStringList{"7", "7 - 100 %", "0 - 0 %", "0 - 0 %"}));
    QCOMPARE(history.bestRun(FixtureHistory::HomeWins), n);
    // Each home win is also a meeting the away club did not win, so both runs grow together.
    QCOMPARE(history.bestRun(FixtureHistory::AwayWithoutWin), n);
    QCOMPARE(history.bestRun(FixtureHistory::Draws), 0);
    QCOMPARE(history.bestRun(FixtureHistory::AwayWins), 0);
    QCOMPARE(history.bestRun(FixtureHistory::HomeWithoutWin), 0);
}

void FixtureHistoryTest::runsAcrossTheWholeHistory_data() {
    QTest::addColumn<Scores>("scores");
    // One best length for each Run, in the enumerators' numeric order: reordering or adding a run
    // means rewriting these lists. In the first row the home wins stand at 1 when a draw breaks
    // them, then reach 3, so 3 is the first value.
    QTest::addColumn<QList<int>>("best");
    // An interrupted run keeps its length; a later, longer one replaces it.
    QTest::newRow("longer run later") << Scores{{1, 0}, {1, 1}, {2, 0}, {3, 0}, {1, 0}, {0, 2}}
                                      << QList<int>{3, 1, 1, 1, 5, 5, 1, 1, 3};
    // The first run is the longest; the later, shorter one does not replace it.
    QTest::newRow("longer run first")
        << Scores{{0, 0}, {0, 0}, {0, 0}, {1, 0}, {0, 0}} << QList<int>{1, 3, 0, 3, 5, 1, 3, 0, 5};
}

void FixtureHistoryTest::runsAcrossTheWholeHistory() {
    QFETCH(Scores, scores);
    QFETCH(QList<int>, best);
    const FixtureHistory history = historyOf(scores);
    QList<int> actual;
    // RunCount serves as the end of the enumerators; the lists have nine values, so a different
    // count fails the comparison.
    for (int run = 0; run < FixtureHistory::RunCount; ++run)
        actual.append(history.bestRun(static_cast<FixtureHistory::Run>(run)));
    QCOMPARE(actual, best);
}

void FixtureHistoryTest::noMeetingCountsNothing() {
    const QStringList values = FixtureHistory().summary({}, {}).values;
    // A history without meetings keeps all its 18 values, and its shares are 0 % although there is
    // no total to divide by.
    QCOMPARE(values.size(), 18);
    QCOMPARE(values.mid(0, 4), (QStringList{"0", "0 - 0 %", "0 - 0 %", "0 - 0 %"}));
}

// Rows count from 1 in four groups of 25: row 25 is the last of group 0 and row 26 the first of
// group 1. Past row 100 the answer is -1, no group.
void FixtureHistoryTest::groups_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("group");
    QTest::newRow("1") << 1 << 0;
    QTest::newRow("25") << 25 << 0;
    QTest::newRow("26") << 26 << 1;
    QTest::newRow("50") << 50 << 1;
    QTest::newRow("51") << 51 << 2;
    QTest::newRow("75") << 75 << 2;
    QTest::newRow("76") << 76 << 3;
    QTest::newRow("100") << 100 << 3;
    QTest::newRow("101") << 101 << -1;
    QTest::newRow("40000") << 40000 << -1;
}

void FixtureHistoryTest::groups() {
    QFETCH(int, row);
    QFETCH(int, group);
    QCOMPARE(FixtureHistory::groupOfRow(row), group);
}

QTEST_GUILESS_MAIN(FixtureHistoryTest)
#include "FixtureHistoryTest.moc"
