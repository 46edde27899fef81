// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LeagueQueries.h"

#include "tests/support/MemoryTables.h"
#include "tests/support/RecordSetNames.h"
#include "tests/support/SmallLeague.h"

#include <QTest>
#include <memory>

// The seven record sets in their queries' orders.
class LeagueQueriesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void order_data();
    void order();

private:
    RecordSet& recordSet(const QString& name);

    // Must stay above m_queries: members are destroyed in reverse order, and the record sets refer
    // to this database's tables.
    const LeagueDatabase m_database = smallLeague();
    std::unique_ptr<LeagueQueries> m_queries;
};

void LeagueQueriesTest::initTestCase() {
    m_queries = std::make_unique<LeagueQueries>(m_database);
}

RecordSet& LeagueQueriesTest::recordSet(const QString& name) {
    return recordSetNamed(*m_queries, name);
}

// An expected row is the listed fields joined with a bar, and a Null shows as "~".
void LeagueQueriesTest::order_data() {
    QTest::addColumn<QString>("recordSet");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("rows");

    // Letters decide first and accents only break ties: "Atletico" comes before "Atlético", yet
    // "Ávila" still sorts among the A's. Ñ is a letter after N, so "Ñoños" follows "Numancia".
    QTest::newRow("Equipos: case, accents, ñ, quote")
        << "Equipos" << QStringList{"nombre"}
        << QStringList{"athletic", "Atletico",  "Atlético", "Ávila", "Betis",   "Numancia",
                       "Ñoños",    "O'Donnell", "Osasuna",  "Real*", "Zaragoza"};
    // Keys compare as text, so the blank in "199901  7 70" puts it ahead of "199901007012".
    QTest::newRow("RsPartidos: by key text")
        << "RsPartidos" << QStringList{"partido"}
        << QStringList{"199901  7 70", "199901007012", "199901070  7", "199902012007",
                       "1999020707  ", "199903 7X012", "200001 07012"};
    // As text, "10" would come before "2"; Osasuna in third place behind Betis shows that
    // positions compare as numbers.
    QTest::newRow("RsTemporad: season, then position, Null first, numerically")
        << "RsTemporad" << QStringList{"temporada", "puesto", "equipo"}
        << QStringList{"1999|~|Atlético", "1999|1|Zaragoza", "1999|2|Betis", "1999|10|Osasuna",
                       "2000|10|Betis"};
    QTest::newRow("RsJugador: season, matchday, club key numerically, ties kept")
        << "RsJugador" << QStringList{"temp", "jorn", "equipo", "nombre"}
        << QStringList{"1999|01|7|O'Neill", "1999|01|7|Pérez",  "1999|01|12|Gómez",
                       "1999|02|12|Pérez",  "1999|02|70|gómez", "2000|01|7|Pérez"};
    // The row with neither season nor club leads, since Null sorts first. Within Betis in 1999,
    // "perez" comes just before "Pérez".
    QTest::newRow("RsJugadoreAnos: season, club, name")
        << "RsJugadoreAnos" << QStringList{"nombre", "anos", "equipo"}
        << QStringList{"Pérez|~|~",        "Gómez|1999|Atlético", "Nunez|1999|Betis",
                       "Ñandú|1999|Betis", "O'Neill|1999|Betis",  "perez|1999|Betis",
                       "Pérez|1999|Betis", "Núñez|2000|Betis"};
    // The name outranks the season: "perez" of 1999 precedes "Pérez" with a Null season, because
    // the accent already settles it. Only the two equal names go on to compare seasons.
    QTest::newRow("RsJugadoreNombre: name, season, club")
        << "RsJugadoreNombre" << QStringList{"nombre", "anos", "equipo"}
        << QStringList{"Gómez|1999|Atlético", "Nunez|1999|Betis",   "Núñez|2000|Betis",
                       "Ñandú|1999|Betis",    "O'Neill|1999|Betis", "perez|1999|Betis",
                       "Pérez|~|~",           "Pérez|1999|Betis"};
    QTest::newRow("RsTempotot: position") << "RsTempotot" << QStringList{"puesto", "equipo"}
                                          << QStringList{"1|Zaragoza", "2|Betis", "10|Osasuna"};
}

void LeagueQueriesTest::order() {
    QFETCH(QString, recordSet);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, rows);

    // The fetched local variable hides the method of the same name, hence the explicit this.
    QCOMPARE(walkRows(this->recordSet(recordSet), fields), rows);
}

QTEST_GUILESS_MAIN(LeagueQueriesTest)
#include "LeagueQueriesTest.moc"
