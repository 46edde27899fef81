// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/MatchdayRows.h"

#include "tests/support/MemoryTables.h"

#include <QTest>

namespace {

// Key 9 is deliberately absent: matches() refers to it to get a club without a name.
Table clubs() {
    return memoryTable(QStringLiteral("equipos"), {"#clave", "nombre"},
                       {{"#1", "Alfa"}, {"#2", "Beta"}, {"#3", "Gamma"}});
}

// The match key is read in pieces: 195001001002 is season 1950, matchday 01, home club 001, away
// club 002. The rows are out of order and one belongs to 1951, so a lookup that ignores part of
// the prefix returns a wrong row.
Table matches() {
    return memoryTable(QStringLiteral("partidos"), {"partido", "#casa", "#fuera"},
                       {{"195002003001", "#1", "#1"},
                        {"195001001002", "#2", "#0"},
                        {"195001003009", "~", "~"},
                        {"195101001002", "#5", "#5"}});
}

// Pepe's 1950 goals add up to 2 + 1 = 3; his 4 goals of 1951 must stay out of that sum. Juan's
// goal cell is Null, which the matchday list and the season list show differently.
Table goals() {
    return memoryTable(QStringLiteral("jugador"), {"temp", "jorn", "#equipo", "nombre", "#gol"},
                       {{"1950", "01", "#1", "Pepe", "#2"},
                        {"1950", "01", "#2", "Luis", "#1"},
                        {"1950", "02", "#1", "Pepe", "#1"},
                        {"1950", "02", "#1", "Juan", "~"},
                        {"1951", "01", "#1", "Pepe", "#4"}});
}

// Squad rows name the club by its text, while the goal rows use its key. Pepe's second Alfa row,
// for 1951, would list him twice if the season were ignored.
Table squads() {
    return memoryTable(QStringLiteral("jugadore"), {"anos", "equipo", "nombre"},
                       {{"1950", "Alfa", "Pepe"},
                        {"1950", "Alfa", "Juan"},
                        {"1950", "Beta", "Luis"},
                        {"1951", "Alfa", "Pepe"}});
}

// The general template has no body, so a row type needs its own specialisation below before it can
// be shown.
template <typename Row> QStringList shown(const std::vector<Row>& rows);

// Empty fields keep their separators, so a match with no goals and no away name reads "Gamma|||"
// and a missing value can't pass for a shifted one.
template <> QStringList shown(const std::vector<MatchdayRows::Result>& rows) {
    QStringList lines;
    for (const MatchdayRows::Result& row : rows)
        lines.append(row.home + u'|' + row.homeGoals + u'|' + row.awayGoals + u'|' + row.away);
    return lines;
}

template <> QStringList shown(const std::vector<MatchdayRows::PlayerGoals>& rows) {
    QStringList lines;
    for (const MatchdayRows::PlayerGoals& row : rows)
        lines.append(row.name + u'|' + row.goals);
    return lines;
}

} // namespace

// Compares the rows built for one matchday and for one club's side and squad with text lines, over
// small in-memory tables. Each test builds its own tables and record sets, so no cursor position
// carries over between data rows.
class MatchdayRowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void results_data();
    void results();
    void sideAndSquad_data();
    void sideAndSquad();
};

void MatchdayRowsTest::results_data() {
    QTest::addColumn<QString>("seasonAndMatchday");
    QTest::addColumn<QStringList>("rows");
    // A key no club has gives an empty name; Null goals show empty.
    QTest::newRow("matchday 1") << "195001" << QStringList{"Alfa|2|0|Beta", "Gamma|||"};
    // The key 195002003001 puts club 3 at home to club 1, hence Gamma before Alfa.
    QTest::newRow("matchday 2") << "195002" << QStringList{"Gamma|1|1|Alfa"};
    QTest::newRow("no such matchday") << "195003" << QStringList{};
}

void MatchdayRowsTest::results() {
    QFETCH(QString, seasonAndMatchday);
    QFETCH(QStringList, rows);
    const Table partidos = matches();
    const Table equipos = clubs();
    // Ordering by partido brings the matches out in key order, whatever their order in the table:
    // 195001001002 comes before 195001003009.
    RecordSet RsPartidos(partidos, {{"partido"}});
    RecordSet Equipos(equipos, {{"nombre"}});
    QCOMPARE(shown(MatchdayRows::results(RsPartidos, Equipos, seasonAndMatchday)), rows);
}

// The key and club columns of a row must mean the same club, because the scorers are looked up by
// key and the squad by name.
void MatchdayRowsTest::sideAndSquad_data() {
    QTest::addColumn<QString>("matchday");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("club");
    QTest::addColumn<QStringList>("scorers");
    QTest::addColumn<QStringList>("squad");
    // A squad player's goals are his season's, for every matchday.
    QTest::newRow("Alfa, matchday 2")
        << "02" << 1 << "Alfa" << QStringList{"Pepe|1", "Juan|"} << QStringList{"Juan|0", "Pepe|3"};
    QTest::newRow("Beta, matchday 1")
        << "01" << 2 << "Beta" << QStringList{"Luis|1"} << QStringList{"Luis|1"};
    QTest::newRow("an unknown club gives nothing")
        << "01" << 9 << "Delta" << QStringList{} << QStringList{};
}

void MatchdayRowsTest::sideAndSquad() {
    QFETCH(QString, matchday);
    QFETCH(int, key);
    QFETCH(QString, club);
    QFETCH(QStringList, scorers);
    QFETCH(QStringList, squad);
    const Table jugador = goals();
    const Table jugadore = squads();
    // Within one season, matchday and club the order has no further field, and the expected list
    // has Pepe before Juan, as in the table. The squad order below ends in nombre, so there Juan
    // comes first.
    RecordSet RsJugador(jugador, {{"temp"}, {"jorn"}, {"equipo"}});
    RecordSet RsJugadoreAnos(jugadore, {{"anos"}, {"equipo"}, {"nombre"}});
    const QString season = QStringLiteral("1950");
    QCOMPARE(shown(MatchdayRows::sideScorers(RsJugador, season, matchday, key)), scorers);
    // This call reuses the RsJugador that sideScorers has just searched, so its sums must not
    // depend on where that search left the record set.
    QCOMPARE(shown(MatchdayRows::squadGoals(RsJugadoreAnos, RsJugador, season, club)), squad);
}

QTEST_GUILESS_MAIN(MatchdayRowsTest)
#include "MatchdayRowsTest.moc"
