// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PlayerNames.h"

#include "tests/support/MemoryTables.h"

#include <QTest>

// Checks which player names begin with a typed text and how repeats are dropped. The names are
// gathered from a record set in season order, so one player's rows need not be adjacent. Repeats
// are dropped between neighbours among the matching names, not over the whole list, which is why a
// name can come back after a different one.
class PlayerNamesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void beginningWith_data();
    void beginningWith();
};

void PlayerNamesTest::beginningWith_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("names");
    // Pepe's rows of 1950 and 1951 merge, Pedro comes between, and those of 1954 and 1956 merge
    // because Luis doesn't match: three names in all.
    QTest::newRow("each once, in order") << "p" << QStringList{"Pepe", "Pedro", "Pepe"};
    QTest::newRow("one letter in any case") << "P" << QStringList{"Pepe", "Pedro", "Pepe"};
    QTest::newRow("an accented letter is its own") << "é" << QStringList{"Émile"};
    QTest::newRow("two letters") << "pe" << QStringList{"Pepe", "Pedro", "Pepe"};
    // Rows apart among all the names meet among the matching ones: listed once.
    QTest::newRow("met again once") << "PEP" << QStringList{"Pepe"};
    QTest::newRow("taken literally") << "p*" << QStringList{};
    QTest::newRow("nothing typed") << "" << QStringList{};
}

void PlayerNamesTest::beginningWith() {
    QFETCH(QString, typed);
    QFETCH(QStringList, names);
    // In season order, so one player's rows stand apart.
    const Table jugadore = memoryTable(QStringLiteral("jugadore"), {"anos", "nombre"},
                                       {{"1950", "Pepe"},
                                        {"1951", "Pepe"},
                                        {"1952", "Pedro"},
                                        {"1953", "~"},
                                        {"1954", "Pepe"},
                                        {"1955", "Luis"},
                                        {"1956", "Pepe"},
                                        {"1957", "Émile"},
                                        {"1958", ""}});
    // Ordering by name would bring all of Pepe's rows together and hide the repeat. The Null and
    // empty names of 1953 and 1958 are in no expected list.
    RecordSet rows(jugadore, {{"anos"}});
    QCOMPARE(PlayerNames(rows).beginningWith(typed), names);
}

QTEST_GUILESS_MAIN(PlayerNamesTest)
#include "PlayerNamesTest.moc"
