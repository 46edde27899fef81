// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SeasonMatches.h"

#include "data/RecordSet.h"
#include "tests/core/SeasonMatchLines.h"
#include "tests/support/MemoryTables.h"

#include <QTest>

namespace {

// Two seasons; the first played in phases (matchdays past 34), keys with zeros and blanks
// (a blank sorts before a zero).
Table partidos() {
    // The key alone carries season, matchday and both clubs: "198701007012" is 1987, matchday 1,
    // club 7 at home to club 12. The other two columns hold the goals, with "~" for Null.
    return memoryTable(QStringLiteral("partidos"), {"partido", "#casa", "#fuera"},
                       {{"198701007012", "#2", "#1"},
                        {"198701  4  9", "~", "#0"},
                        {"198734012007", "#0", "#0"},
                        {"198744  9  4", "#3", "~"},
                        {"198802004009", "#1", "#1"}});
}

} // namespace

class SeasonMatchesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oneSeason_data();
    void oneSeason();
    void wholeLeague();
    void matchdays();
    void names();
};

void SeasonMatchesTest::oneSeason_data() {
    QTest::addColumn<QString>("season");
    QTest::addColumn<QStringList>("expected");
    // The clubs come out without padding, "007" as "7" and "  4" as "4". The match of 4 and 9
    // leads because of the blank in its key, and matches lacking a score are kept.
    QTest::newRow("in phases") << "1987"
                               << QStringList{"1 4 9 - 0", "1 7 12 2 1", "34 12 7 0 0",
                                              "44 9 4 3 -"};
    QTest::newRow("one match") << "1988" << QStringList{"2 4 9 1 1"};
    // A season with no matches gives an empty list.
    QTest::newRow("none") << "1989" << QStringList{};
}

void SeasonMatchesTest::oneSeason() {
    QFETCH(QString, season);
    QFETCH(QStringList, expected);
    const Table table = partidos();
    RecordSet RsPartidos(table, {{"partido"}});
    // The two-argument seasonMatches reads the record set. The one-argument helper of the same
    // name parses lines, and matchLines brings the result back to that form.
    QCOMPARE(matchLines(seasonMatches(RsPartidos, season)), expected);
}

void SeasonMatchesTest::wholeLeague() {
    const Table table = partidos();
    RecordSet RsPartidos(table, {{"partido"}});
    QStringList seen;
    // One pass yields a group per season, in key order, and the matches in a group must equal
    // those that oneSeason expects for that season.
    for (const MatchesOfSeason& season : leagueMatches(RsPartidos))
        seen.append(season.season + u':' + matchLines(season.matches).join(u','));
    QCOMPARE(seen,
             (QStringList{"1987:1 4 9 - 0,1 7 12 2 1,34 12 7 0 0,44 9 4 3 -", "1988:2 4 9 1 1"}));
}

void SeasonMatchesTest::matchdays() {
    // The matchdays are out of order, 3 appears twice and matchday 1 has just a match without a
    // score.
    const auto matches = seasonMatches({"3 A B 1 0", "1 C D - -", "44 A C 0 0", "3 D A 2 2"});
    // The list is sorted and free of repeats, and a matchday counts even when no score is known.
    // Gaps stay: 44 follows 3 directly.
    QCOMPARE(seasonMatchdays(matches), (std::vector<int>{1, 3, 44}));
}

void SeasonMatchesTest::names() {
    const Table table = memoryTable(QStringLiteral("equipos"), {"#clave", "nombre"},
                                    {{"#7", "Celta"}, {"#12", "Ávila"}});
    RecordSet Equipos(table, {{"nombre"}});
    // The numeric key becomes the text "7", the same form the clubs of a match have, so names can
    // be looked up by the club of a SeasonMatch.
    QCOMPARE(clubNames(Equipos), (ClubNames{{"7", "Celta"}, {"12", "Ávila"}}));
}

QTEST_GUILESS_MAIN(SeasonMatchesTest)
#include "SeasonMatchesTest.moc"
