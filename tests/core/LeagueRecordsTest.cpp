// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LeagueRecords.h"

#include "data/RecordSet.h"
#include "tests/core/SeasonMatchLines.h"
#include "tests/support/MemoryTables.h"

#include <QTest>

namespace {

// Three seasons of matches with scores chosen to tie, used to check the ranking of seasons by
// goals and of matches by margin or by total goals. The scorer tests build their own table of
// goals instead, since scorers are added up from a record set. The results are turned into short
// lines and compared in order, so the tests pin down how ties are broken as well as what is
// counted.
std::vector<MatchesOfSeason> league() {
    return {{"1990", seasonMatches({"1 A B 5 1", "2 C D 0 4", "3 A D - 2"})},
            {"1991", seasonMatches({"1 A C 6 2"})},
            {"1992", seasonMatches({"1 B A 3 3"})}};
}

QStringList recordLines(const std::vector<RecordMatch>& records) {
    QStringList lines;
    for (const RecordMatch& r : records)
        lines.append(r.season + u' ' + matchLine(r.match));
    return lines;
}

} // namespace

class LeagueRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void topScorers();
    void everyScorerListed();
    void seasonGoals();
    void matches_data();
    void matches();
};

void LeagueRecordsTest::topScorers() {
    // Rows in the table's order; the record set walks them by season, matchday and club.
    const Table jugador =
        memoryTable(QStringLiteral("jugador"), {"temp", "jorn", "#equipo", "nombre", "#gol"},
                    {{"1991", "03", "#1", "Bata", "#2"},
                     {"1990", "02", "#1", "Alonso", "#1"},
                     {"1990", "01", "#2", "Alonso", "#1"},
                     {"1990", "01", "#1", "Zarra", "#2"},
                     {"1991", "04", "#1", "Bata", "~"},
                     {"1991", "04", "#2", "", "#5"},
                     {"1991", "05", "#2", "zarra", "#1"}});
    RecordSet RsJugador(jugador, {{"temp"}, {"jorn"}, {"equipo"}});
    QStringList seen;
    for (const Scorer& s : leagueTopScorers(RsJugador))
        seen.append(QStringLiteral("%1 %2").arg(s.name).arg(s.goals));
    // Three scorers tie on 2 and stay in the order the walk first meets them: Zarra on matchday 01
    // for club 1, Alonso that day for club 2, Bata in 1991. Bata's Null adds nothing, the 5 goals
    // without a name are left out, and "zarra" is a scorer apart from "Zarra".
    QCOMPARE(seen, (QStringList{"Zarra 2", "Alonso 2", "Bata 2", "zarra 1"}));
}

void LeagueRecordsTest::everyScorerListed() {
    QList<QStringList> rows;
    // All with one goal each, so a list cut to some fixed length would show up in the size.
    for (int i = 0; i < 150; ++i)
        rows.append({"1990", "01", "#1", QStringLiteral("Jugador %1").arg(i), "#1"});
    const Table jugador =
        memoryTable(QStringLiteral("jugador"), {"temp", "jorn", "#equipo", "nombre", "#gol"}, rows);
    RecordSet RsJugador(jugador, {{"temp"}, {"jorn"}, {"equipo"}});
    QCOMPARE(leagueTopScorers(RsJugador).size(), size_t(150));
}

void LeagueRecordsTest::seasonGoals() {
    QStringList seen;
    for (const SeasonGoals& s : seasonsByGoals(league()))
        seen.append(QStringLiteral("%1 %2 %3").arg(s.season).arg(s.goals).arg(s.matches));
    // 1990 has 5 + 1 + 0 + 4 = 10 goals in 2 matches: its third match has only one side's goals
    // and counts in neither number.
    QCOMPARE(seen, (QStringList{"1990 10 2", "1991 8 1", "1992 6 1"}));
}

void LeagueRecordsTest::matches_data() {
    // True ranks by winning margin, false by total goals.
    QTest::addColumn<bool>("wins");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("expected");
    // Equal margins by the winner's goals; a draw is no win.
    QTest::newRow("biggest wins") << true << 2 << QStringList{"1991 1 A C 6 2", "1990 1 A B 5 1"};
    // All three wins are by four goals, so the winner's 6, 5 and 4 decide the order. Asking for 9
    // gives just these three.
    QTest::newRow("every win") << true << 9
                               << QStringList{"1991 1 A C 6 2", "1990 1 A B 5 1", "1990 2 C D 0 4"};
    // Equal totals: the earlier first.
    QTest::newRow("most goals") << false << 3
                                << QStringList{"1991 1 A C 6 2", "1990 1 A B 5 1",
                                               "1992 1 B A 3 3"};
    // A count of zero gives an empty list, not the whole ranking.
    QTest::newRow("none asked for") << false << 0 << QStringList{};
}

void LeagueRecordsTest::matches() {
    QFETCH(bool, wins);
    QFETCH(int, count);
    QFETCH(QStringList, expected);
    QCOMPARE(
        recordLines(wins ? biggestWins(league(), count) : highestScoringMatches(league(), count)),
        expected);
}

QTEST_GUILESS_MAIN(LeagueRecordsTest)
#include "LeagueRecordsTest.moc"
