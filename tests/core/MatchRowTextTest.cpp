// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/GoalText.h"
#include "core/MatchKey.h"
#include "core/SeasonNumber.h"
#include "data/Value.h"

#include <QTest>

// The small texts a match row is made of: goals, key parts and the season of the season box.
class MatchRowTextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void goals_data();
    void goals();
    void keyParts_data();
    void keyParts();
    void seasonNumber_data();
    void seasonNumber();
};

void MatchRowTextTest::goals_data() {
    // One value is written in two ways: the home text keeps a place for the sign in front, the
    // away text does not.
    QTest::addColumn<Value>("goals");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("away");
    QTest::newRow("2") << Value::number(2) << " 2"
                       << "2";
    QTest::newRow("0") << Value::number(0) << " 0"
                       << "0";
    // The blank stands where a minus would, so it is added to two digits as well; the text is not
    // padded to a width.
    QTest::newRow("11") << Value::number(11) << " 11"
                        << "11";
    QTest::newRow("negative") << Value::number(-1) << "-1"
                              << "-1";
    // A Null gives a wholly empty text, without even the sign's blank.
    QTest::newRow("Null") << Value() << ""
                          << "";
}

void MatchRowTextTest::goals() {
    QFETCH(Value, goals);
    QFETCH(QString, home);
    QFETCH(QString, away);
    QCOMPARE(GoalText::withSignPlace(goals), home);
    QCOMPARE(GoalText::plain(goals), away);
}

void MatchRowTextTest::keyParts_data() {
    QTest::addColumn<QString>("partido");
    QTest::addColumn<QString>("matchday");
    QTest::addColumn<int>("home");
    QTest::addColumn<int>("away");
    // After the four characters of the season come two for the matchday and three for each club:
    // 1996, 05, 007, 112.
    QTest::newRow("zeros") << "199605007112"
                           << "05" << 7 << 112;
    // Club keys may be padded with blanks instead of zeros: "  7" is 7 and " 12" is 12.
    QTest::newRow("blanks") << "193001  7 12"
                            << "01" << 7 << 12;
    // The away part "x12" does not start with a number and gives 0, while the other parts are
    // still read.
    QTest::newRow("not a number") << "200312003x12"
                                  << "12" << 3 << 0;
    // A key that ends after the season gives an empty matchday and 0 for both clubs.
    QTest::newRow("short key") << "2003"
                               << "" << 0 << 0;
}

void MatchRowTextTest::keyParts() {
    QFETCH(QString, partido);
    QFETCH(QString, matchday);
    QFETCH(int, home);
    QFETCH(int, away);
    QCOMPARE(MatchKey::matchday(partido), matchday);
    QCOMPARE(MatchKey::homeKey(partido), home);
    QCOMPARE(MatchKey::awayKey(partido), away);
}

void MatchRowTextTest::seasonNumber_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("season");
    QTest::newRow("season") << "1950"
                            << "1950";
    QTest::newRow("blanks around") << " 1950 "
                                   << "1950";
    // The text goes through a number and back, which drops the zero.
    QTest::newRow("leading zero") << "01950"
                                  << "1950";
    // Reading stops at the first character that is not a digit and keeps what came before.
    QTest::newRow("digits then text") << "1950abc"
                                      << "1950";
    // No number becomes "0", not an empty text.
    QTest::newRow("empty") << ""
                           << "0";
    // Digits count only at the start, so the 2 is not picked up.
    QTest::newRow("laid-out text") << "Combo2"
                                   << "0";
}

void MatchRowTextTest::seasonNumber() {
    QFETCH(QString, box);
    QFETCH(QString, season);
    QCOMPARE(seasonNumberText(box), season);
}

QTEST_GUILESS_MAIN(MatchRowTextTest)
#include "MatchRowTextTest.moc"
