// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NameSearch.h"

#include "data/RecordSet.h"
#include "tests/support/MemoryTables.h"

#include <QTest>

namespace {

// The rows are positions in search.entries(), so they mean something only with the search that
// produced them. The kind goes in front of the name because a club and a player can both be called
// Ávila.
QStringList shown(const NameSearch& search, const NameSearch::Rows& rows) {
    QStringList names;
    for (const std::uint32_t row : rows) {
        const NameSearch::Found& f = search.entries().at(row);
        names.append((f.kind == NameSearch::Kind::Club ? QStringLiteral("club ")
                                                       : QStringLiteral("player ")) +
                     f.name);
    }
    return names;
}

} // namespace

// Tests searching by the beginnings of words: first over a fixed list covering accents, word order
// and separators, then over a list gathered from league tables.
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
    // One name serves many rows: three accented words are enough to try skipping, repeating and
    // reordering words.
    const QString vilas = QStringLiteral("player Tomás Vilas Álvarez");
    QTest::newRow("a later word") << "vilas" << QStringList{vilas};
    QTest::newRow("first word, then the start of another") << "tomas v" << QStringList{vilas};
    QTest::newRow("accents typed") << "Tomás Vilas" << QStringList{vilas};
    // Query words are matched left to right: "tomas" takes Tomás, then "alv" passes over Vilas and
    // takes Álvarez.
    QTest::newRow("words skipped between") << "tomas alv" << QStringList{vilas};
    // Once "vilas" has taken the second word, only Álvarez is left, so "tomas" finds nothing.
    QTest::newRow("words out of order") << "vilas tomas" << QStringList{};
    // A name word answers one query word, and no second word here begins with "vilas".
    QTest::newRow("one name word for two query words") << "vilas vilas" << QStringList{};
    QTest::newRow("inside a word") << "ilas" << QStringList{};
    QTest::newRow("ñ typed as n") << "muno" << QStringList{"player Muñoz"};
    QTest::newRow("ñ typed") << "MUÑ" << QStringList{"player Muñoz"};
    // The bytes cc 81 are a combining acute accent after a plain a. A hex escape takes in every
    // hex digit that follows; it ends here because l is not one.
    QTest::newRow("decomposed accent typed")
        << QString::fromUtf8("a\xcc\x81lv") << QStringList{vilas};
    // A hyphen and a dot start a new word just as a blank does, so Olímpico and Olmo are reached
    // by their beginnings.
    QTest::newRow("after a hyphen and a dot")
        << "ol" << QStringList{"club Atlético-Olímpico", "player J.Olmo"};
    // Spanish order, a club before a player of the same name.
    QTest::newRow("clubs and players together")
        << "a" << QStringList{"club Atlético-Olímpico", "club Ávila", "player Ávila", vilas};
    // Beginnings other than a to z share one list of names.
    QTest::newRow("a digit") << "1" << QStringList{"club Racing 1910"};
    QTest::newRow("a letter beyond a to z") << "ø" << QStringList{"player Ørsted"};
    QTest::newRow("blanks only") << "  " << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
}

void NameSearchTest::find() {
    QFETCH(QString, query);
    QFETCH(QStringList, expected);
    using K = NameSearch::Kind;
    // The entries are given unsorted, with the player Ávila ahead of the club, so the expected
    // order must come from the search. Tomás Vilas Álvarez is found for "a" through his last word
    // but keeps the place of his full name, after Ávila.
    const NameSearch search({{"Tomás Vilas Álvarez", K::Player},
                             {"Muñoz", K::Player},
                             {"Ávila", K::Player},
                             {"J.Olmo", K::Player},
                             {"Ávila", K::Club},
                             {"Atlético-Olímpico", K::Club},
                             {"Racing 1910", K::Club},
                             {"Ørsted", K::Player}});
    QCOMPARE(shown(search, search.find(query)), expected);
}

// Builds the search from the club and squad tables. Núñez has rows for two seasons but must appear
// once.
void NameSearchTest::ofLeague() {
    const Table equipos =
        memoryTable(QStringLiteral("equipos"), {"#clave", "nombre"}, {{"#1", "Numancia"}});
    const Table jugadore = memoryTable(QStringLiteral("jugadore"), {"nombre", "anos"},
                                       {{"Núñez", "1990"}, {"Núñez", "1991"}, {"Nadal", "1990"}});
    RecordSet Equipos(equipos, {{"nombre"}});
    RecordSet RsJugadoreNombre(jugadore, {{"nombre"}, {"anos"}});
    const NameSearch search = NameSearch::ofLeague(Equipos, RsJugadoreNombre);
    // Numancia falls between two players, so clubs and players are sorted as one list, not one
    // after the other. The extra parentheses keep the commas of the list from splitting the
    // arguments of the QCOMPARE macro.
    QCOMPARE(shown(search, search.find("n")),
             (QStringList{"player Nadal", "club Numancia", "player Núñez"}));
}

QTEST_GUILESS_MAIN(NameSearchTest)
#include "NameSearchTest.moc"
