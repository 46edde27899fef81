// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ClubSeasonMatches.h"

#include "tests/support/MemoryTables.h"

#include <QTest>

namespace {

// Alfa (1) and Beta (2) meet on ten matchdays of 1930, whose first half has nine; Alfa at
// home on the odd ones, winning 2-1 there; the tenth has no score.
Table matches() {
    QList<QStringList> rows;
    for (int matchday = 1; matchday <= 10; ++matchday) {
        const bool alfaHome = matchday % 2 == 1;
        // Season, matchday in two digits, then the home and away club keys in three digits each:
        // matchday 1 gives 193001001002 and matchday 10 gives 193010002001.
        const QString key = QStringLiteral("1930") +
                            QString::number(matchday).rightJustified(2, u'0') +
                            (alfaHome ? QStringLiteral("001002") : QStringLiteral("002001"));
        // The home side wins 2-1 on each matchday with a score, so Alfa wins the five odd ones and
        // Beta wins 2, 4, 6 and 8.
        rows.append({key, matchday == 10 ? "~" : "#2", matchday == 10 ? "~" : "#1"});
    }
    // A single match of another season, which must stay out of the 1930 halves and totals.
    rows.append({QStringLiteral("193101002001"), "#0", "#3"});
    return memoryTable(QStringLiteral("partidos"), {"partido", "#casa", "#fuera"}, rows);
}

Table clubs() {
    return memoryTable(QStringLiteral("equipos"), {"#clave", "nombre"},
                       {{"#1", "Alfa"}, {"#2", "Beta"}});
}

QStringList shown(const std::vector<ClubSeasonMatches::Row>& rows) {
    QStringList lines;
    // Home goals carry a leading blank, as in "01|Alfa| 2|1|Beta"; a match without a score leaves
    // both goal cells empty.
    for (const ClubSeasonMatches::Row& row : rows)
        lines.append(row.matchday + u'|' + row.home + u'|' + row.homeGoals + u'|' + row.awayGoals +
                     u'|' + row.away);
    return lines;
}

} // namespace

// Asks for one club's season per data row and checks how the matches split into halves and what
// the totals count.
class ClubSeasonMatchesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void halvesAndTotals_data();
    void halvesAndTotals();
};

void ClubSeasonMatchesTest::halvesAndTotals_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("season");
    QTest::addColumn<int>("firstHalf");
    QTest::addColumn<QString>("firstRow");
    QTest::addColumn<QStringList>("secondHalf");
    QTest::addColumn<int>("won");
    QTest::addColumn<int>("played");
    // The tenth match counts as played although it has no score: 5 won of 10.
    QTest::newRow("nine and one") << 1 << "1930" << 9 << "01|Alfa| 2|1|Beta"
                                  << QStringList{"10|Beta|||Alfa"} << 5 << 10;
    QTest::newRow("the other side")
        << 2 << "1930" << 9 << "01|Alfa| 2|1|Beta" << QStringList{"10|Beta|||Alfa"} << 4 << 10;
    // The blank before the year must not hide the season, so the expected values are those of the
    // first row.
    QTest::newRow("a box text read as a number")
        << 1 << " 1930" << 9 << "01|Alfa| 2|1|Beta" << QStringList{"10|Beta|||Alfa"} << 5 << 10;
    QTest::newRow("another season")
        << 2 << "1931" << 1 << "01|Beta| 0|3|Alfa" << QStringList{} << 0 << 1;
    QTest::newRow("an unknown club gives nothing")
        << 9 << "1930" << 0 << QString() << QStringList{} << 0 << 0;
}

void ClubSeasonMatchesTest::halvesAndTotals() {
    QFETCH(int, key);
    QFETCH(QString, season);
    QFETCH(int, firstHalf);
    QFETCH(QString, firstRow);
    QFETCH(QStringList, secondHalf);
    QFETCH(int, won);
    QFETCH(int, played);
    const Table partidos = matches();
    const Table equipos = clubs();
    RecordSet RsPartidos(partidos, {{"partido"}});
    RecordSet Equipos(equipos, {{"nombre"}});
    const ClubSeasonMatches result = clubSeasonMatches(RsPartidos, Equipos, key, season);
    // QCOMPARE wants both sides of one type, so the size is cast to the int of the data column.
    QCOMPARE(static_cast<int>(result.firstHalf.size()), firstHalf);
    // value(0) gives an empty text for an empty list, so the unknown club needs no check of its
    // own.
    QCOMPARE(shown(result.firstHalf).value(0), firstRow);
    QCOMPARE(shown(result.secondHalf), secondHalf);
    QCOMPARE(result.totals.won(), won);
    QCOMPARE(result.totals.played(), played);
}

QTEST_GUILESS_MAIN(ClubSeasonMatchesTest)
#include "ClubSeasonMatchesTest.moc"
