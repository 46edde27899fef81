// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PlayerCareer.h"

#include "tests/support/MemoryTables.h"

#include <QTest>

namespace {

// Pepe moved from Alfa (3) to Beta (4) during 1950.
Table goalRows() {
    // Pepe's goals are 2 + 1 + 0 + 3 + 1 = 7. That includes the row spelled "pepe", so the name is
    // matched without regard to case, and the row without a season. Otro's 5 goals must stay out.
    return memoryTable(QStringLiteral("jugador"), {"temp", "jorn", "#equipo", "nombre", "#gol"},
                       {{"1950", "01", "#3", "Pepe", "#2"},
                        {"1950", "20", "#4", "Pepe", "#1"},
                        {"1950", "21", "#4", "Otro", "#5"},
                        {"1951", "01", "#4", "Pepe", "~"},
                        {"1951", "02", "#4", "pepe", "#3"},
                        {"~", "03", "#9", "Pepe", "#1"}});
}

// Club 9 of the season-less goal row is missing here; no expected line needs its name, as that row
// starts no season.
Table clubs() {
    return memoryTable(QStringLiteral("equipos"), {"#clave", "nombre"},
                       {{"#3", "Alfa"}, {"#4", "Beta"}});
}

} // namespace

// Tests the career built from a player's goal rows: the rows themselves, their total and one line
// per season with a club.
class PlayerCareerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void career_data();
    void career();
};

void PlayerCareerTest::career_data() {
    QTest::addColumn<QString>("player");
    QTest::addColumn<QStringList>("goalRows");
    QTest::addColumn<int>("total");
    QTest::addColumn<QStringList>("seasons");
    // The season-less row comes first (Null sorts first) and starts no season; a Null goal
    // counts 0; a season with goals for two clubs shows the club of its first goal.
    QTest::newRow("two clubs in a season")
        << "Pepe" << QStringList{"|03|1", "1950|01|2", "1950|20|1", "1951|01|", "1951|02|3"} << 7
        << QStringList{"Alfa|1950", "Beta|1951"};
    // Otro's row lies among Pepe's, so this also shows that another player's rows are left out.
    QTest::newRow("one row") << "Otro" << QStringList{"1950|21|5"} << 5 << QStringList{"Beta|1950"};
    QTest::newRow("an unknown player gives nothing")
        << "Nadie" << QStringList{} << 0 << QStringList{};
}

void PlayerCareerTest::career() {
    QFETCH(QString, player);
    QFETCH(QStringList, goalRows);
    QFETCH(int, total);
    QFETCH(QStringList, seasons);
    // The leading :: is needed because the fetched list goalRows hides the function of the same
    // name in this scope.
    const Table jugador = ::goalRows();
    const Table equipos = clubs();
    // The order by season, then matchday, decides which club a season shows: in 1950 Pepe's
    // matchday 01 for Alfa comes before matchday 20 for Beta.
    RecordSet RsJugador(jugador, {{"temp"}, {"jorn"}, {"equipo"}});
    RecordSet Equipos(equipos, {{"nombre"}});
    const PlayerCareer career = playerCareer(RsJugador, Equipos, player);
    QStringList shownRows;
    for (const PlayerCareer::GoalRow& row : career.goalRows)
        shownRows.append(row.season + u'|' + row.matchday + u'|' + row.goals);
    QStringList shownSeasons;
    // A season starts even on a row without goals: the first row of 1951 has a Null goal and the
    // season is still listed, once.
    for (const PlayerCareer::SeasonRow& row : career.seasons)
        shownSeasons.append(row.club + u'|' + row.season);
    QCOMPARE(shownRows, goalRows);
    QCOMPARE(career.total, total);
    QCOMPARE(shownSeasons, seasons);
}

QTEST_GUILESS_MAIN(PlayerCareerTest)
#include "PlayerCareerTest.moc"
