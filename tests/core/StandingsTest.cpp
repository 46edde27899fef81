// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Standings.h"

#include "tests/core/SeasonMatchLines.h"

#include <QTest>

namespace {

// "club played won drawn lost for against points" per row, checking the positions on the way.
QStringList rowTexts(const std::vector<StandingsRow>& rows) {
    // A wrong position returns a one-item list with a message, so the comparison fails and shows
    // which row was off. Positions must run 1, 2, 3 without gaps or shared places.
    QStringList texts;
    for (const StandingsRow& r : rows) {
        if (r.position != texts.size() + 1)
            return {QStringLiteral("position %1 at row %2").arg(r.position).arg(texts.size())};
        texts.append(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                         .arg(r.club)
                         .arg(r.played)
                         .arg(r.won)
                         .arg(r.drawn)
                         .arg(r.lost)
                         .arg(r.goalsFor)
                         .arg(r.goalsAgainst)
                         .arg(r.points));
    }
    return texts;
}

// Keeps only club and points, for cases where the order is the point and the goals are explained
// by the matches.
QString clubOrder(const std::vector<StandingsRow>& rows) {
    QStringList clubs;
    for (const StandingsRow& r : rows)
        clubs.append(QStringLiteral("%1 %2").arg(r.club).arg(r.points));
    return clubs.join(u',');
}

} // namespace

class StandingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rows_data();
    void rows();
    void order_data();
    void order();
    void nameDecidesInSpanishOrder();
    void pointsPerWin_data();
    void pointsPerWin();
    void afterEachMatchday_data();
    void afterEachMatchday();
};

void StandingsTest::rows_data() {
    QTest::addColumn<int>("lastMatchday");
    QTest::addColumn<StandingsVenue>("venue");
    QTest::addColumn<QStringList>("matches");
    QTest::addColumn<QStringList>("expected");
    // The last match lacks A's goals and so counts for neither club.
    const QStringList season{"1 A B 2 0", "1 C D 1 1", "2 B A 1 1", "2 D C 0 3", "3 A C - 2"};
    // Matchday 0 means no limit. C and A both have 3 points and no scored match between them, so C
    // leads on goal difference, +3 to +2.
    QTest::newRow("whole") << 0 << StandingsVenue::Whole << season
                           << QStringList{"C 2 1 1 0 4 1 3", "A 2 1 1 0 3 1 3", "B 2 0 1 1 1 3 1",
                                          "D 2 0 1 1 1 4 1"};
    // Only the two matches of matchday 1 count. C and D drew 1-1 and are level in everything, so
    // the name decides.
    QTest::newRow("after matchday 1")
        << 1 << StandingsVenue::Whole << season
        << QStringList{"A 1 1 0 0 2 0 2", "C 1 0 1 0 1 1 1", "D 1 0 1 0 1 1 1", "B 1 0 0 1 0 2 0"};
    // Only the home side of each match is counted, so A has just its 2-0 here and its 1-1 at B
    // goes to the away table.
    QTest::newRow("home") << 0 << StandingsVenue::Home << season
                          << QStringList{"A 1 1 0 0 2 0 2", "B 1 0 1 0 1 1 1", "C 1 0 1 0 1 1 1",
                                         "D 1 0 0 1 0 3 0"};
    QTest::newRow("away") << 0 << StandingsVenue::Away << season
                          << QStringList{"C 1 1 0 0 3 0 2", "A 1 0 1 0 1 1 1", "D 1 0 1 0 1 1 1",
                                         "B 1 0 0 1 0 2 0"};
    // A club whose only match has no score still has its row; a half-known score is no result.
    QTest::newRow("Null scores") << 0 << StandingsVenue::Whole
                                 << QStringList{"1 A B - -", "2 B C 1 -", "3 C A 0 1"}
                                 << QStringList{"A 1 1 0 0 1 0 2", "B 0 0 0 0 0 0 0",
                                                "C 1 0 0 1 0 1 0"};
}

void StandingsTest::rows() {
    QFETCH(int, lastMatchday);
    QFETCH(StandingsVenue, venue);
    QFETCH(QStringList, matches);
    QFETCH(QStringList, expected);
    const StandingsOptions options{1990, lastMatchday, venue};
    QCOMPARE(rowTexts(standings(seasonMatches(matches), options)), expected);
}

// Two points per win throughout. In the head-to-head goal difference case A and B each beat the
// other, 3-0 and 1-0, which leaves B at +2 between them. B therefore leads at 4 points each,
// although A is +4 overall and B +3.
void StandingsTest::order_data() {
    QTest::addColumn<QStringList>("matches");
    QTest::addColumn<QString>("expected");
    // B has the better goal difference, A won their match.
    QTest::newRow("head-to-head beats goal difference")
        << QStringList{"1 A B 1 0", "2 B D 5 0"} << "A 2,B 2,D 0";
    // Level between themselves on points, B ahead on their goals, A on all goals.
    QTest::newRow("head-to-head goal difference")
        << QStringList{"1 A C 6 0", "2 B A 3 0", "3 A B 1 0", "4 B D 1 0"} << "B 4,A 4,D 0,C 0";
    // A and B drew 1-1 and both have 3 points, so all their matches decide: B is +3 and A +1.
    QTest::newRow("head-to-head level: goal difference")
        << QStringList{"1 A B 1 1", "2 A C 1 0", "3 B D 3 0"} << "B 3,A 3,C 0,D 0";
    // E, A and B all have 2 points and +1; their 3, 2 and 1 goals for put them in that order. The
    // losers, all at -1, are ordered the same way by 2, 1 and 0.
    QTest::newRow("no match between them: goal difference, then goals for")
        << QStringList{"1 A C 2 1", "2 B D 1 0", "3 E F 3 2"} << "E 2,A 2,B 2,F 0,C 0,D 0";
    // A falls behind among the three; B and C, still level, are ranked again by their own
    // match, though C scored more.
    QTest::newRow("three level, two still level")
        << QStringList{"1 B C 2 0", "2 A B 1 0", "3 B A 1 0", "4 C A 2 0", "5 A C 0 2", "6 A D 1 0"}
        << "B 4,C 4,A 4,D 0";
    // A cycle separates none of the three: overall goal difference.
    QTest::newRow("three level, none separated")
        << QStringList{"1 A B 1 0", "2 B C 1 0", "3 C A 1 0", "4 A D 3 0", "5 B D 1 0", "6 C D 2 0"}
        << "A 4,C 4,B 4,D 0";
}

void StandingsTest::order() {
    QFETCH(QStringList, matches);
    QFETCH(QString, expected);
    // In the case with two still level, B and C take 4 points each among the three and A 2. B and
    // C are both +2 there, so B's 2-0 over C settles it.
    QCOMPARE(clubOrder(standings(seasonMatches(matches), {1990})), expected);
}

// The clubs are keys and the names are given apart. Betis and Ávila drew 0-0 and are level in
// everything; Á must sort as A, although its character code is higher than that of B.
void StandingsTest::nameDecidesInSpanishOrder() {
    const ClubNames names{{"1", "Betis"}, {"2", "Ávila"}, {"3", "Zamora"}};
    const auto rows = standings(seasonMatches({"1 1 2 0 0", "2 3 1 - -"}), {2000}, names);
    // The rows still carry the key, not the name: "2" is Ávila, with 1 point. Club 3 has no scored
    // match and stays in the table with 0.
    QCOMPARE(clubOrder(rows), QStringLiteral("2 1,1 1,3 0"));
}

// An override of 0 leaves the choice to the season, two points up to 1995 and three from 1996; any
// other value here wins over the season.
void StandingsTest::pointsPerWin_data() {
    QTest::addColumn<int>("season");
    QTest::addColumn<int>("override");
    QTest::addColumn<QString>("expected");
    // A's two wins give 4 points, fewer than B's five draws. At three points a win A has 6 and
    // passes B, so the rule shows in the order as well as in the numbers.
    QTest::newRow("1995: two") << 1995 << 0 << "B 5,A 4,E 3,F 3,G 1,C 1,D 1";
    QTest::newRow("1996: three") << 1996 << 0 << "A 6,B 5,E 4,F 4,G 1,C 1,D 1";
    QTest::newRow("three asked for in 1990") << 1990 << 3 << "A 6,B 5,E 4,F 4,G 1,C 1,D 1";
    QTest::newRow("two asked for in 2000") << 2000 << 2 << "B 5,A 4,E 3,F 3,G 1,C 1,D 1";
}

void StandingsTest::pointsPerWin() {
    QFETCH(int, season);
    QFETCH(int, override);
    QFETCH(QString, expected);
    // A wins twice and loses twice, B draws five times.
    const QStringList matches{"1 A C 1 0", "2 A D 1 0", "3 E A 1 0", "4 F A 1 0", "1 B G 0 0",
                              "2 B C 0 0", "3 B D 0 0", "4 B E 0 0", "5 B F 0 0"};
    QCOMPARE(clubOrder(standings(seasonMatches(matches), {season, 0, {}, override})), expected);
}

// These rows have no expected table. The tables made in one go are checked against standings,
// computed afresh up to each matchday.
void StandingsTest::afterEachMatchday_data() {
    QTest::addColumn<int>("season");
    QTest::addColumn<QStringList>("matches");
    QTest::addColumn<std::vector<int>>("matchdays");
    // Listed out of matchday order; ties decided among the level clubs at some matchdays and
    // by goal difference at others; a later phase's matchday; scores not known.
    const QStringList ties{"3 A B 1 0", "1 B C 2 0", "2 A C 1 1", "1 A D 0 0",  "4 C D - -",
                           "2 B D 3 1", "3 C D 0 1", "4 D A 2 -", "40 B A 1 1", "40 C B 0 0"};
    QTest::newRow("two points") << 1990 << ties << std::vector<int>{1, 2, 3, 4, 40};
    QTest::newRow("three points") << 2000 << ties << std::vector<int>{1, 2, 3, 4, 40};
    // Skipping matchdays in the list must not skip their matches: the table after 40 still
    // includes those of matchdays 1, 3 and 4.
    QTest::newRow("some matchdays only") << 2000 << ties << std::vector<int>{2, 40};
    QTest::newRow("three level, two still level")
        << 1996
        << QStringList{"1 B C 2 0", "2 A B 1 0", "3 B A 1 0", "4 C A 2 0", "5 A C 0 2", "6 A D 1 0"}
        << std::vector<int>{1, 2, 3, 4, 5, 6};
}

void StandingsTest::afterEachMatchday() {
    QFETCH(int, season);
    QFETCH(QStringList, matches);
    QFETCH(std::vector<int>, matchdays);
    const auto played = seasonMatches(matches);
    // The names reverse the order of the keys A and B, so a tie settled by key instead of name
    // would show. C and D have no name, and both calculations must treat that alike.
    const ClubNames names{{"A", "Zamora"}, {"B", "Ávila"}};
    for (const StandingsVenue venue :
         {StandingsVenue::Whole, StandingsVenue::Home, StandingsVenue::Away}) {
        const auto tables = standingsAfterEach(played, matchdays, {season, 0, venue}, names);
        // QCOMPARE leaves the function when it fails, so the loop below cannot index past the end
        // of tables.
        QCOMPARE(tables.size(), matchdays.size());
        // Table i belongs to matchdays[i]. The single call gets that matchday as its limit, while
        // the call above passes 0 and the list.
        for (std::size_t i = 0; i < matchdays.size(); ++i)
            QCOMPARE(rowTexts(tables[i]),
                     rowTexts(standings(played, {season, matchdays[i], venue}, names)));
    }
}

QTEST_GUILESS_MAIN(StandingsTest)
#include "StandingsTest.moc"
