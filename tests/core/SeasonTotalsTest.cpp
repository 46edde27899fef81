// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SeasonTotals.h"

#include "data/Value.h"

#include <QTest>

// Adds up one club's matches of a season and checks the six counts and the text lines shown for
// them. A match is given as home goals, away goals and the side the club played on, so the same
// score can be a win or a defeat. A match with unknown goals counts as played but as nothing else,
// so won, drawn and lost need not add up to played.
class SeasonTotalsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oneMatch_data();
    void oneMatch();
    void lines();
};

void SeasonTotalsTest::oneMatch_data() {
    QTest::addColumn<bool>("atHome");
    QTest::addColumn<Value>("casa");
    QTest::addColumn<Value>("fuera");
    // played, won, drawn, lost, goals for, goals against
    QTest::addColumn<QList<int>>("totals");
    // A default Value is Null, which stands for goals not known and is not the same as the number
    // 0.
    const Value none;
    QTest::newRow("home 2-1 won") << true << Value::number(2) << Value::number(1)
                                  << QList<int>{1, 1, 0, 0, 2, 1};
    // The score stays in home-away order: for the visitor, 2-1 means 1 goal for, 2 against and a
    // defeat.
    QTest::newRow("away 2-1 lost")
        << false << Value::number(2) << Value::number(1) << QList<int>{1, 0, 0, 1, 1, 2};
    QTest::newRow("away 1-3 won") << false << Value::number(1) << Value::number(3)
                                  << QList<int>{1, 1, 0, 0, 3, 1};
    QTest::newRow("home 0-2 lost")
        << true << Value::number(0) << Value::number(2) << QList<int>{1, 0, 0, 1, 0, 2};
    QTest::newRow("0-0 draw") << true << Value::number(0) << Value::number(0)
                              << QList<int>{1, 0, 1, 0, 0, 0};
    QTest::newRow("away 3-3 draw")
        << false << Value::number(3) << Value::number(3) << QList<int>{1, 0, 1, 0, 3, 3};
    // The 2 away goals are known, but without the home goals they are not added to the goals
    // against either.
    QTest::newRow("Null home goals")
        << true << none << Value::number(2) << QList<int>{1, 0, 0, 0, 0, 0};
    QTest::newRow("Null away goals")
        << false << Value::number(1) << none << QList<int>{1, 0, 0, 0, 0, 0};
    // Two Nulls are not taken for equal scores, so no draw is counted.
    QTest::newRow("both Null") << true << none << none << QList<int>{1, 0, 0, 0, 0, 0};
}

void SeasonTotalsTest::oneMatch() {
    QFETCH(bool, atHome);
    QFETCH(Value, casa);
    QFETCH(Value, fuera);
    QFETCH(QList<int>, totals);
    SeasonTotals season;
    season.addMatch(atHome, casa, fuera);
    // The order follows the totals column, since the two lists are compared item by item.
    const QList<int> counted{season.played(), season.won(),      season.drawn(),
                             season.lost(),   season.goalsFor(), season.goalsAgainst()};
    QCOMPARE(counted, totals);
}

void SeasonTotalsTest::lines() {
    SeasonTotals season;
    // Before any match the lines are already complete, with zeros. Blanks pad the labels so that
    // the colons align, and a tab precedes the number.
    QCOMPARE(season.lines(), (QStringList{
                                 "Partidos Jugados   : \t0",
                                 "Partidos Ganados   : \t0",
                                 "Partidos Empatados : \t0",
                                 "Partidos Perdidos  : \t0",
                                 "Goles Marcados     : \t0",
                                 "Goles Encajados    : \t0",
                             }));
    // A 38-match season and goal totals past what 16 bits hold add up without wrapping.
    for (int i = 0; i < 38; ++i)
        season.addMatch(i % 2 == 0, Value::number(1000), Value::number(i < 10 ? 0 : 1000));
    // In the first ten matches the home side wins 1000-0, so the club wins the 5 it plays at home
    // and loses the 5 away. The other 28 end 1000-1000. Goals for are 5 x 1000 + 28 x 1000 =
    // 33000, above the signed 16-bit limit of 32767, and goals against are the same.
    QCOMPARE(season.lines(), (QStringList{
                                 "Partidos Jugados   : \t38",
                                 "Partidos Ganados   : \t5",
                                 "Partidos Empatados : \t28",
                                 "Partidos Perdidos  : \t5",
                                 "Goles Marcados     : \t33000",
                                 "Goles Encajados    : \t33000",
                             }));
}

QTEST_GUILESS_MAIN(SeasonTotalsTest)
#include "SeasonTotalsTest.moc"
