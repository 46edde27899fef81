// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ScoreTable.h"

#include "core/ResultSeason.h"
#include "data/LeagueConditions.h"
#include "data/RecordSet.h"
#include "tests/support/MemoryTables.h"

#include <QTest>

namespace {

// Turns match rows into a table of scores and checks its filled cells and its won, drawn, lost and
// goal totals. A case builds partidos rows in memory, walks them through a RecordSet with a filter
// and flattens the count into plain lists to compare. The club count puts the club's own goals
// first, home or away, while the league count puts home goals first. The key of a match holds
// season, matchday, home club and away club, so club 7 is found in its last two slices. Cell text
// and the reading of a season number are checked on their own.
constexpr int club = 7;

// The filled cells as "row,column=count", row by row.
QStringList filledCells(const ScoreTable& table) {
    // The row by row order is part of the result: a 2-0 and its mirror are listed as "0,2=1" and
    // then "2,0=1".
    QStringList cells;
    for (int r = 0; r < ScoreTable::size; ++r)
        for (int c = 0; c < ScoreTable::size; ++c)
            if (table.cell(r, c) != 0)
                cells.append(QStringLiteral("%1,%2=%3").arg(r).arg(c).arg(table.cell(r, c)));
    return cells;
}

// won, drawn, lost, goals for, goals against
QList<int> totals(const ScoreTable& table) {
    // The order must stay that of the totals column in oneMatch_data, because the lists are
    // compared item by item.
    return {table.won(), table.drawn(), table.lost(), table.goalsFor(), table.goalsAgainst()};
}

// In these rows "#3" is the number 3 and "~" is Null, which differs from "#0", a side that scored
// no goals.
Table partidos(const QList<QStringList>& rows) {
    return memoryTable(QStringLiteral("partidos"), {"partido", "#casa", "#fuera"}, rows);
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the rows, and the slot of
// the same name without the ending then runs once per row.
class ScoreTableTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oneMatch_data();
    void oneMatch();
    void cellText();
    void seasonsOfTheClubFilter_data();
    void seasonsOfTheClubFilter();
    void seasonNumber_data();
    void seasonNumber();
};

void ScoreTableTest::oneMatch_data() {
    QTest::addColumn<bool>("league");
    QTest::addColumn<QString>("partido");
    QTest::addColumn<QString>("casa");
    QTest::addColumn<QString>("fuera");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QList<int>>("totals");
    // The club (key 7) at home, then away; the slices carry zeros and blanks.
    QTest::newRow("home 3-1") << false << "199901007012"
                              << "#3"
                              << "#1" << QStringList{"3,1=1"} << QList<int>{1, 0, 0, 3, 1};
    // The same result as the row above from the other side: 12 is at home with 1 goal and club 7
    // away with 3, so the cell is again 3,1 and the match is won.
    QTest::newRow("away 1-3") << false << "199901 12  7"
                              << "#1"
                              << "#3" << QStringList{"3,1=1"} << QList<int>{1, 0, 0, 3, 1};
    QTest::newRow("away 3-1") << false << "199901012007"
                              << "#3"
                              << "#1" << QStringList{"1,3=1"} << QList<int>{0, 0, 1, 1, 3};
    QTest::newRow("goalless") << false << "199901007012"
                              << "#0"
                              << "#0" << QStringList{"0,0=1"} << QList<int>{0, 1, 0, 0, 0};
    // With club 7 on both sides the match counts twice: 2-0 as the home side and 0-2 as the away
    // side, so one won, one lost and 2+0 goals both for and against.
    QTest::newRow("against itself")
        << false << "199901007007"
        << "#2"
        << "#0" << QStringList{"0,2=1", "2,0=1"} << QList<int>{1, 0, 1, 2, 2};
    // 13 goals fall outside the cells, yet the win and the goals still count, so the cells need
    // not add up to the matches played.
    QTest::newRow("13 goals: totals only") << false << "199901007012"
                                           << "#13"
                                           << "#0" << QStringList{} << QList<int>{1, 0, 0, 13, 0};
    QTest::newRow("12 goals: last cell")
        << false << "199901012007"
        << "#0"
        << "#12" << QStringList{"12,0=1"} << QList<int>{1, 0, 0, 12, 0};
    // A match lacking either side's goals adds nothing at all; the known 1 is not counted as a
    // goal against.
    QTest::newRow("Null home goals") << false << "199901007012"
                                     << "~"
                                     << "#1" << QStringList{} << QList<int>{0, 0, 0, 0, 0};
    QTest::newRow("Null away goals") << false << "199901012007"
                                     << "#1"
                                     << "~" << QStringList{} << QList<int>{0, 0, 0, 0, 0};
    // The league: home goals by away goals, away wins as lost.
    QTest::newRow("league 1-3") << true << "199901012007"
                                << "#1"
                                << "#3" << QStringList{"1,3=1"} << QList<int>{0, 0, 1, 1, 3};
    QTest::newRow("league goalless") << true << "199901012007"
                                     << "#0"
                                     << "#0" << QStringList{"0,0=1"} << QList<int>{0, 1, 0, 0, 0};
    // 15 away goals have no cell either, but the league totals still take the match as lost, 0 to
    // 15.
    QTest::newRow("league 0-15") << true << "199901012007"
                                 << "#0"
                                 << "#15" << QStringList{} << QList<int>{0, 0, 1, 0, 15};
    QTest::newRow("league Null") << true << "199901012007"
                                 << "~"
                                 << "~" << QStringList{} << QList<int>{0, 0, 0, 0, 0};
}

void ScoreTableTest::oneMatch() {
    // QFETCH needs the same type and name as the column added in oneMatch_data; a mismatch stops
    // the test at run time.
    QFETCH(bool, league);
    QFETCH(QString, partido);
    QFETCH(QString, casa);
    QFETCH(QString, fuera);
    QFETCH(QStringList, cells);
    QFETCH(QList<int>, totals);
    // The second match, 4 against 5, does not concern club 7. If the filter let it through, a cell
    // "5,5=1" and one more draw would show.
    const Table table = partidos({{partido, casa, fuera}, {"199901004005", "#5", "#5"}});
    RecordSet RsPartidos(table, {{"partido"}});
    // The filter picks the matches, but the club count is also given the club, since it must tell
    // which side's goals are the club's own.
    const ScoreTable counted =
        league ? countLeagueResults(RsPartidos, LeagueConditions::matchesOfClub(club))
               : countClubResults(RsPartidos, LeagueConditions::matchesOfClub(club), club);
    QCOMPARE(filledCells(counted), cells);
    // The leading :: is needed because the fetched variable totals hides the function of that
    // name.
    QCOMPARE(::totals(counted), totals);
}

void ScoreTableTest::cellText() {
    ScoreTable table;
    for (int i = 0; i < 12; ++i)
        table.addMatch(2, 1);
    // Twelve equal matches fill one cell with a two-digit count.
    QCOMPARE(table.cellText(2, 1), QStringLiteral("12"));
    // A cell without matches reads as two blanks, not "0". Asking for 1,2 after adding 2,1 also
    // shows that the two goals are not swapped.
    QCOMPARE(table.cellText(1, 2), QStringLiteral("  "));
}

void ScoreTableTest::seasonsOfTheClubFilter_data() {
    QTest::addColumn<int>("season");
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("1929") << 1929 << QStringList{"1,0=1"};
    // Club 7 wins 3-1 at home and draws 4-4 away in 2003, so both sides of the key must be matched
    // within the season.
    QTest::newRow("2003") << 2003 << QStringList{"3,1=1", "4,4=1"};
    QTest::newRow("2004") << 2004 << QStringList{};
    QTest::newRow("all") << ResultSeason::allSeasons << QStringList{"1,0=1", "3,1=1", "4,4=1"};
}

void ScoreTableTest::seasonsOfTheClubFilter() {
    QFETCH(int, season);
    QFETCH(QStringList, cells);
    // The last row is a 2003 match between 12 and 4; it must stay out even when the season fits.
    const Table table = partidos({{"192901007012", "#1", "#0"},
                                  {"200301007012", "#3", "#1"},
                                  {"200302012007", "#4", "#4"},
                                  {"200302012004", "#2", "#0"}});
    RecordSet RsPartidos(table, {{"partido"}});
    QCOMPARE(
        filledCells(countClubResults(RsPartidos, ResultSeason::clubFilter(club, season), club)),
        cells);
}

void ScoreTableTest::seasonNumber_data() {
    QTest::addColumn<QString>("text");
    // No text in the rows stands for the number -1, so it can mark an empty result.
    QTest::addColumn<int>("number"); // -1: none
    QTest::newRow("season") << "1950" << 1950;
    QTest::newRow("blanks") << " 2003 " << 2003;
    QTest::newRow("all") << "9999" << 9999;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("laid-out text") << "CmbTemp5" << -1;
    QTest::newRow("fraction") << "1950.5" << -1;
    QTest::newRow("digits then text") << "1950a" << -1;
    // 40000 is above 32767, the largest signed 16-bit number, so it gives no season although it is
    // a whole number.
    QTest::newRow("beyond 16 bits") << "40000" << -1;
}

void ScoreTableTest::seasonNumber() {
    QFETCH(QString, text);
    QFETCH(int, number);
    QCOMPARE(ResultSeason::number(text).value_or(-1), number);
}

// Makes a main with a QCoreApplication and no GUI, so the test needs no display. The moc file is
// included after it because the Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(ScoreTableTest)
#include "ScoreTableTest.moc"
