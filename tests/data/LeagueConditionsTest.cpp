// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LeagueConditions.h"

#include "data/LeagueQueries.h"
#include "tests/support/MemoryTables.h"
#include "tests/support/RecordSetNames.h"
#include "tests/support/SmallLeague.h"

#include <QTest>
#include <memory>

// Every named search walked over the record set the views run it on.
class LeagueConditionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void search_data();
    void search();

private:
    // Declared before m_queries, so it is destroyed after the record sets that refer to its
    // tables.
    const LeagueDatabase m_database = smallLeague();
    std::unique_ptr<LeagueQueries> m_queries;
};

// Qt Test runs this once before the first data row. The rows then share these record sets, so a
// search starts with the cursor wherever the one before it ended.
void LeagueConditionsTest::initTestCase() {
    m_queries = std::make_unique<LeagueQueries>(m_database);
}

// A row names a record set, the condition to search it with, the field to read at each hit and the
// texts expected there. Hits are listed in the record set's own order, so a change of sorting
// shows up here as well.
void LeagueConditionsTest::search_data() {
    using namespace LeagueConditions;
    QTest::addColumn<QString>("recordSet");
    QTest::addColumn<Condition>("condition");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("rows");

    // Upper case still finds "Atlético", key 12, but the club "Atletico" without the accent is a
    // different name and must not appear.
    QTest::newRow("clubNamed: case, accents count")
        << "Equipos" << clubNamed("ATLÉTICO") << "clave" << QStringList{"12"};
    QTest::newRow("clubNamed: quote")
        << "Equipos" << clubNamed("o'donnell") << "clave" << QStringList{"9"};
    QTest::newRow("clubNamed: unknown")
        << "Equipos" << clubNamed("Real") << "clave" << QStringList{};
    QTest::newRow("clubWithKey") << "Equipos" << clubWithKey(12) << "nombre"
                                 << QStringList{"Atlético"};
    QTest::newRow("clubNameBeginsWith") << "Equipos" << clubNameBeginsWith("at") << "nombre"
                                        << QStringList{"athletic", "Atletico", "Atlético"};
    // The star is an ordinary character in the prefix, so the only hit is the club whose name
    // really ends in one.
    QTest::newRow("clubNameBeginsWith: star")
        << "Equipos" << clubNameBeginsWith("real*") << "nombre" << QStringList{"Real*"};
    // As a wildcard the question mark would stand for any one character and find "Real*". The
    // empty list shows that it is taken literally.
    QTest::newRow("clubNameBeginsWith: question mark")
        << "Equipos" << clubNameBeginsWith("Real?") << "nombre" << QStringList{};
    // "Ñoños" is in the record set too, and must stay out because ñ is a letter of its own.
    QTest::newRow("clubNameBeginsWith: ñ is not n")
        << "Equipos" << clubNameBeginsWith("n") << "nombre" << QStringList{"Numancia"};

    // A match key is four characters of season, two of matchday and three for each club. "199901
    // 7 70" splits into 1999, 01, "  7" and " 70", and "1999020707  " ends in "070" and "7  ".
    // Club 7 must be found on either side, whether padded with zeros, leading blanks or trailing
    // blanks.
    QTest::newRow("matchesOfClubInSeason: zeros, blanks")
        << "RsPartidos" << matchesOfClubInSeason(7, "1999") << "partido"
        << QStringList{"199901  7 70", "199901007012", "199901070  7", "199902012007",
                       "1999020707  "};
    QTest::newRow("matchesOfClubInSeason: other season")
        << "RsPartidos" << matchesOfClubInSeason(7, "2000") << "partido"
        << QStringList{"200001 07012"};
    QTest::newRow("matchesOfClub") << "RsPartidos" << matchesOfClub(70) << "partido"
                                   << QStringList{"199901  7 70", "199901070  7", "1999020707  "};
    // In "199903 7X012" the first club slice, " 7X", is no number, yet the second still makes it a
    // match of club 12. The search for club 7 in 1999 above leaves this key out, so " 7X" must not
    // be read as 7 either.
    QTest::newRow("matchesOfClub: slice that is no number")
        << "RsPartidos" << matchesOfClub(12) << "partido"
        << QStringList{"199901007012", "199902012007", "199903 7X012", "200001 07012"};
    QTest::newRow("matchesOfSeason")
        << "RsPartidos" << matchesOfSeason("2000") << "partido" << QStringList{"200001 07012"};
    // The argument is the first six characters of the key: season 1999 followed by matchday 01.
    QTest::newRow("matchesOfMatchday")
        << "RsPartidos" << matchesOfMatchday("199901") << "partido"
        << QStringList{"199901  7 70", "199901007012", "199901070  7"};
    // Order matters here: 7 must fill the first club slice and 12 the second, in whichever season.
    // The next row swaps them and gets the one key that ends in "012007".
    QTest::newRow("matchesOfFixture") << "RsPartidos" << matchesOfFixture(7, 12) << "partido"
                                      << QStringList{"199901007012", "200001 07012"};
    QTest::newRow("matchesOfFixture: reversed")
        << "RsPartidos" << matchesOfFixture(12, 7) << "partido" << QStringList{"199902012007"};

    QTest::newRow("standingsOfClub")
        << "RsTemporad" << standingsOfClub("betis") << "temporada" << QStringList{"1999", "2000"};
    // Atlético comes first because its position is Null, which the record set sorts ahead of the
    // numbers.
    QTest::newRow("standingsOfSeason") << "RsTemporad" << standingsOfSeason("1999") << "equipo"
                                       << QStringList{"Atlético", "Zaragoza", "Betis", "Osasuna"};

    // The same name scores for two clubs in 1999, so both club keys appear; the goal of season
    // 2000 is left out.
    QTest::newRow("goalsOfPlayerInSeason") << "RsJugador" << goalsOfPlayerInSeason("1999", "pérez")
                                           << "equipo" << QStringList{"7", "12"};
    QTest::newRow("goalsOfClubInMatchday") << "RsJugador" << goalsOfClubInMatchday("1999", "01", 7)
                                           << "nombre" << QStringList{"O'Neill", "Pérez"};
    QTest::newRow("goalsOfClubInSeason") << "RsJugador" << goalsOfClubInSeason(12, "1999")
                                         << "nombre" << QStringList{"Gómez", "Pérez"};
    QTest::newRow("goalsOfClub") << "RsJugador" << goalsOfClub(7) << "temp"
                                 << QStringList{"1999", "1999", "2000"};
    // Both spellings, "Gómez" and "gómez", are hits, one on each matchday.
    QTest::newRow("goalsOfPlayer: case")
        << "RsJugador" << goalsOfPlayer("GÓMEZ") << "jorn" << QStringList{"01", "02"};
    QTest::newRow("goalsOfSeason") << "RsJugador" << goalsOfSeason("1999") << "nombre"
                                   << QStringList{"O'Neill", "Pérez", "Gómez", "Pérez", "gómez"};

    QTest::newRow("squadOfClubInSeason")
        << "RsJugadoreAnos" << squadOfClubInSeason("1999", "BETIS") << "nombre"
        << QStringList{"Nunez", "Ñandú", "O'Neill", "perez", "Pérez"};
    // "perez" without the accent belongs to someone else and is skipped. The "~" is how a Null
    // season is shown.
    QTest::newRow("squadRowsOfPlayer: accents count")
        << "RsJugadoreAnos" << squadRowsOfPlayer("Pérez") << "anos" << QStringList{"~", "1999"};
    // "Núñez" counts because its first letter is a plain N; "Ñandú" does not.
    QTest::newRow("playerNameBeginsWith") << "RsJugadoreNombre" << playerNameBeginsWith("N")
                                          << "nombre" << QStringList{"Nunez", "Núñez"};
    QTest::newRow("playerNameBeginsWith: ñ")
        << "RsJugadoreNombre" << playerNameBeginsWith("ñ") << "nombre" << QStringList{"Ñandú"};
    // The apostrophe belongs to the prefix and must not end it early.
    QTest::newRow("playerNameBeginsWith: quote")
        << "RsJugadoreNombre" << playerNameBeginsWith("o'") << "nombre" << QStringList{"O'Neill"};
}

void LeagueConditionsTest::search() {
    QFETCH(QString, recordSet);
    QFETCH(Condition, condition);
    QFETCH(QString, field);
    QFETCH(QStringList, rows);

    RecordSet& records = recordSetNamed(*m_queries, recordSet);
    QCOMPARE(findRows(records, condition, {field}), rows);
    // The walk has to end on a search that found nothing, which is the state a caller looping over
    // hits relies on to stop.
    QVERIFY(records.noMatch());
}

QTEST_GUILESS_MAIN(LeagueConditionsTest)
#include "LeagueConditionsTest.moc"
