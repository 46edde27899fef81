// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FixtureMeetings.h"

#include "tests/support/MemoryTables.h"

#include <QTest>

// Lists the meetings of two clubs at the first one's ground and checks both the rows and the
// number that went into the history. The two can differ, as a meeting may be listed without being
// counted.
class FixtureMeetingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void meetings_data();
    void meetings();
};

void FixtureMeetingsTest::meetings_data() {
    QTest::addColumn<int>("home");
    QTest::addColumn<int>("away");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("played");
    // A meeting without its score is listed but counts nowhere.
    QTest::newRow("Alfa at home") << 1 << 2
                                  << QStringList{"1950|03|2|1", "1951|07||", "1952|01|0|0"} << 2;
    // Swapping the clubs finds other matches: only the 3-3 of 1950, matchday 20, has club 2 at
    // home.
    QTest::newRow("the other way round") << 2 << 1 << QStringList{"1950|20|3|3"} << 1;
    QTest::newRow("an unknown club gives nothing") << 9 << 1 << QStringList{} << 0;
}

void FixtureMeetingsTest::meetings() {
    QFETCH(int, home);
    QFETCH(int, away);
    QFETCH(QStringList, rows);
    QFETCH(int, played);
    // The key 195003001002 reads as season 1950, matchday 03, home club 1 and away club 2. The
    // last row has the same home club but away club 3, so it must not be listed.
    const Table partidos = memoryTable(QStringLiteral("partidos"), {"partido", "#casa", "#fuera"},
                                       {{"195003001002", "#2", "#1"},
                                        {"195020002001", "#3", "#3"},
                                        {"195107001002", "~", "~"},
                                        {"195201001002", "#0", "#0"},
                                        {"195201001003", "#4", "#0"}});
    RecordSet RsPartidos(partidos, {{"partido"}});
    const FixtureMeetings meetings = fixtureMeetings(RsPartidos, home, away);
    QStringList shown;
    // Home goals come without a leading blank here, as in "1950|03|2|1".
    for (const FixtureMeetings::Row& row : meetings.rows)
        shown.append(row.season + u'|' + row.matchday + u'|' + row.homeGoals + u'|' +
                     row.awayGoals);
    QCOMPARE(shown, rows);
    QCOMPARE(meetings.history.played(), played);
}

QTEST_GUILESS_MAIN(FixtureMeetingsTest)
#include "FixtureMeetingsTest.moc"
