// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/MatchdayCount.h"

#include <QTest>

// Runs two data-driven checks, one on matchdayCount and one on twoDigitMatchday. Qt calls the slot
// ending in _data first to fill a table, then runs the slot of the same name once per row, where
// QFETCH reads the columns by name and type. The two checks share no state, so rows can be added
// to either table alone.
class MatchdayCountTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void countsBySeasonGroup_data();
    void countsBySeasonGroup();
    void writesOneAndTwoDigitMatchdaysAlike_data();
    void writesOneAndTwoDigitMatchdaysAlike();
};

void MatchdayCountTest::countsBySeasonGroup_data() {
    QTest::addColumn<QString>("season");
    QTest::addColumn<int>("matchdays");
    // Both ends of a run of seasons with one count are listed, so a shifted boundary fails: 1935
    // gives 18, 1936 gives 22. The count can also fall, from 42 in 1997 to 38 in 1998. Outside the
    // runs, 1928 and 2004 give 0.
    const QList<std::pair<const char*, int>> cases{
        {"1929", 18}, {"1935", 18}, {"1936", 22}, {"1941", 22}, {"1942", 26}, {"1950", 26},
        {"1951", 30}, {"1971", 30}, {"1972", 34}, {"1987", 34}, {"1988", 38}, {"1995", 38},
        {"1996", 42}, {"1997", 42}, {"1998", 38}, {"2003", 38}, {"1928", 0},  {"2004", 0},
        {"", 0},      {"abc", 0},   {"1940x", 22}};
    for (const auto& [season, matchdays] : cases)
        QTest::newRow(*season ? season : "empty") << QString::fromLatin1(season) << matchdays;
}

void MatchdayCountTest::countsBySeasonGroup() {
    QFETCH(QString, season);
    QFETCH(int, matchdays);
    QCOMPARE(matchdayCount(season), matchdays);
}

void MatchdayCountTest::writesOneAndTwoDigitMatchdaysAlike_data() {
    QTest::addColumn<QString>("matchday");
    QTest::addColumn<QString>("digits");
    QTest::newRow("one digit") << QStringLiteral("5") << QStringLiteral("05");
    QTest::newRow("two digits") << QStringLiteral("05") << QStringLiteral("05");
    QTest::newRow("ten") << QStringLiteral("10") << QStringLiteral("10");
    // A null QString equals an empty one in QCOMPARE, so this row asks for no text rather than for
    // null.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("three characters kept") << QStringLiteral("123") << QStringLiteral("123");
}

void MatchdayCountTest::writesOneAndTwoDigitMatchdaysAlike() {
    QFETCH(QString, matchday);
    QFETCH(QString, digits);
    QCOMPARE(twoDigitMatchday(matchday), digits);
}

QTEST_GUILESS_MAIN(MatchdayCountTest)
#include "MatchdayCountTest.moc"
