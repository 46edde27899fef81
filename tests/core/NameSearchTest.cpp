// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NameSearch.h"

#include "data/RecordSet.h"
#include "tests/support/MemoryTables.h"

#include <QTest>

namespace {

QStringList shown(const std::vector<NameSearch::Found>& found) {
    QStringList names;
    for (const NameSearch::Found& f : found)
        names.append((f.kind == NameSearch::Kind::Club ? QStringLiteral("club ")
                                                       : QStringLiteral("player ")) +
                     f.name);
    return names;
}

} // namespace

class NameSearchTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void find_data();
    void find();
    void ofLeague();
};

void NameSearchTest::find_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("expected");
    const QString vilas = QStringLiteral("player Tomás Vilas Álvarez");
    QTest::newRow("a later word") << "vilas" << QStringList{vilas};
    QTest::newRow("first word, then the start of another") << "tomas v" << QStringList{vilas};
    QTest::newRow("accents typed") << "Tomás Vilas" << QStringList{vilas};
    QTest::newRow("words skipped between") << "tomas alv" << QStringList{vilas};
    QTest::newRow("words out of order") << "vilas tomas" << QStringList{};
    QTest::newRow("one name word for two query words") << "vilas vilas" << QStringList{};
    QTest::newRow("inside a word") << "ilas" << QStringList{};
    QTest::newRow("ñ typed as n") << "muno" << QStringList{"player Muñoz"};
    QTest::newRow("ñ typed") << "MUÑ" << QStringList{"player Muñoz"};
    QTest::newRow("decomposed accent typed")
        << QString::fromUtf8("a\xcc\x81lv") << QStringList{vilas};
    QTest::newRow("after a hyphen and a dot")
        << "ol" << QStringList{"club Atlético-Olímpico", "player J.Olmo"};
    // Spanish order, a club before a player of the same name.
    QTest::newRow("clubs and players together")
        << "a" << QStringList{"club Atlético-Olímpico", "club Ávila", "player Ávila", vilas};
    QTest::newRow("blanks only") << "  " << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
}

void NameSearchTest::find() {
    QFETCH(QString, query);
    QFETCH(QStringList, expected);
    using K = NameSearch::Kind;
    const NameSearch search({{"Tomás Vilas Álvarez", K::Player},
                             {"Muñoz", K::Player},
                             {"Ávila", K::Player},
                             {"J.Olmo", K::Player},
                             {"Ávila", K::Club},
                             {"Atlético-Olímpico", K::Club}});
    QCOMPARE(shown(search.find(query)), expected);
}

void NameSearchTest::ofLeague() {
    const Table equipos =
        memoryTable(QStringLiteral("equipos"), {"#clave", "nombre"}, {{"#1", "Numancia"}});
    const Table jugadore = memoryTable(QStringLiteral("jugadore"), {"nombre", "anos"},
                                       {{"Núñez", "1990"}, {"Núñez", "1991"}, {"Nadal", "1990"}});
    RecordSet Equipos(equipos, {{"nombre"}});
    RecordSet RsJugadoreNombre(jugadore, {{"nombre"}, {"anos"}});
    QCOMPARE(shown(NameSearch::ofLeague(Equipos, RsJugadoreNombre).find("n")),
             (QStringList{"player Nadal", "club Numancia", "player Núñez"}));
}

QTEST_GUILESS_MAIN(NameSearchTest)
#include "NameSearchTest.moc"
