// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/StandingsRows.h"

#include "data/Value.h"
#include "tests/support/MemoryTables.h"

#include <QTest>

// Turns the standings rows of a season or a club into display texts and checks them. The season
// view lists the clubs by position, and the club view lists one club's seasons, spread over three
// groups by row number. Both show an incidence, but with an empty code the season view gives
// blanks where the club view gives the position. The champion is picked from season rows already
// built as text, so an empty text there means no position.
class StandingsRowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void incidenceItems_data();
    void incidenceItems();
    void clubGroups_data();
    void clubGroups();
    void seasonTable_data();
    void seasonTable();
    void clubSeasons();
    void champion_data();
    void champion();
};

namespace {

// Gamma has Null in each column after its name, and Alfa's 1951 code is an empty text rather than
// Null, so both kinds of missing code pass through the views.
Table standings() {
    return memoryTable(QStringLiteral("temporad"),
                       {"temporada", "equipo", "#puesto", "#puntos", "#gf", "#gc", "Incidencia"},
                       {{"1950", "Beta", "#2", "#30", "#40", "#20", "~"},
                        {"1950", "Alfa", "#1", "#35", "#50", "#10", "C"},
                        {"1950", "Gamma", "~", "~", "~", "~", "~"},
                        {"1951", "Alfa", "#3", "#28", "#33", "#30", ""}});
}

} // namespace

void StandingsRowsTest::incidenceItems_data() {
    QTest::addColumn<Value>("code");
    QTest::addColumn<Value>("puesto");
    QTest::addColumn<QString>("season");
    QTest::addColumn<QString>("club");
    const Value none;
    QTest::newRow("champion") << Value::text("C") << Value::number(1) << QStringLiteral("Campeón")
                              << QStringLiteral("Campeón");
    // An empty code gives three blanks in the season view, while the club view falls back to the
    // position, 7.
    QTest::newRow("empty code") << Value::text("") << Value::number(7) << "   "
                                << "7";
    QTest::newRow("Null code") << none << Value::number(12) << "   "
                               << "12";
    QTest::newRow("no code, no position") << none << none << "   "
                                          << "";
    // A code not known is not empty: its text is empty and the position is not shown either.
    QTest::newRow("unknown code") << Value::text("X") << Value::number(3) << ""
                                  << "";
    // A single blank is not trimmed to an empty code; it counts as an unknown one, so the position
    // 3 is not shown.
    QTest::newRow("blank code") << Value::text(" ") << Value::number(3) << ""
                                << "";
}

void StandingsRowsTest::incidenceItems() {
    QFETCH(Value, code);
    QFETCH(Value, puesto);
    QFETCH(QString, season);
    QFETCH(QString, club);
    QCOMPARE(StandingsRows::seasonIncidence(code), season);
    QCOMPARE(StandingsRows::clubIncidence(code, puesto), club);
}

// Row numbers start at 0. The first group takes 36 rows (0 to 35) and the next two take 26 each
// (36 to 61 and 62 to 87), so 36+26+26 = 88 rows fit and row 88 gets -1.
void StandingsRowsTest::clubGroups_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("group");
    QTest::newRow("row 1") << 0 << 0;
    QTest::newRow("row 36") << 35 << 0;
    QTest::newRow("row 37") << 36 << 1;
    QTest::newRow("row 62") << 61 << 1;
    QTest::newRow("row 63") << 62 << 2;
    QTest::newRow("row 88") << 87 << 2;
    QTest::newRow("row 89") << 88 << -1;
    QTest::newRow("row 200") << 199 << -1;
}

void StandingsRowsTest::clubGroups() {
    QFETCH(int, n);
    QFETCH(int, group);
    QCOMPARE(StandingsRows::clubGroup(n), group);
}

void StandingsRowsTest::seasonTable_data() {
    QTest::addColumn<QString>("season");
    QTest::addColumn<QStringList>("rows");
    // A row without a position (a club outside the first division) comes first.
    QTest::newRow("1950") << "1950"
                          << QStringList{"|Gamma||||   ", "1|Alfa|35|50|10|Campeón",
                                         "2|Beta|30|40|20|   "};
    // A season that is not in the table gives an empty list.
    QTest::newRow("no such season") << "1949" << QStringList{};
}

void StandingsRowsTest::seasonTable() {
    QFETCH(QString, season);
    QFETCH(QStringList, rows);
    const Table temporad = standings();
    // The index puts the rows of a season together, ordered by position. Null sorts before
    // numbers, which is why Gamma leads.
    RecordSet RsTemporad(temporad, {{"temporada"}, {"puesto"}});
    QStringList shown;
    // Null numbers become empty texts, so Gamma's row reads "|Gamma||||   ", where the blanks are
    // the incidence of a missing code.
    for (const StandingsRows::SeasonRow& row : StandingsRows::seasonTable(RsTemporad, season))
        shown.append(
            QStringList{row.puesto, row.equipo, row.puntos, row.gf, row.gc, row.incidence}.join(
                u'|'));
    QCOMPARE(shown, rows);
}

void StandingsRowsTest::clubSeasons() {
    const Table temporad = standings();
    RecordSet RsTemporad(temporad, {{"temporada"}, {"puesto"}});
    // The name is written in lower case although the table has "Alfa", so the match must ignore
    // case.
    const StandingsRows::ClubGroups groups =
        StandingsRows::clubSeasons(RsTemporad, QStringLiteral("alfa"));
    // QCOMPARE wants the same type on both sides, hence the size_t.
    QCOMPARE(groups[0].size(), std::size_t(2));
    QCOMPARE(groups[0][0].season, QStringLiteral("1950"));
    QCOMPARE(groups[0][0].incidence, QStringLiteral("Campeón"));
    // Alfa's 1951 row has an empty code, so its position 3 is shown; the 1950 row has code C and
    // shows the title instead.
    QCOMPARE(groups[0][1].incidence, QStringLiteral("3"));
    // Two seasons do not get past the first group's 36 rows.
    QVERIFY(groups[1].empty() && groups[2].empty());
    QVERIFY(StandingsRows::clubSeasons(RsTemporad, QStringLiteral("Delta"))[0].empty());
}

void StandingsRowsTest::champion_data() {
    QTest::addColumn<QStringList>("positions"); // of the clubs A, B, C in the table's order
    QTest::addColumn<QString>("champion");
    QTest::newRow("first row") << QStringList{"1", "2", "3"} << "A";
    QTest::newRow("rows without a position first") << QStringList{"", "", "1"} << "C";
    // Without a 1 the lowest number wins: 2 beats 4, and the empty text of the first club is not
    // taken as 0.
    QTest::newRow("no 1: the best position") << QStringList{"", "4", "2"} << "C";
    QTest::newRow("equals: the first") << QStringList{"3", "2", "2"} << "B";
    // Clubs without any position yield no champion, even though the table has rows.
    QTest::newRow("no positions") << QStringList{"", "", ""} << "";
    QTest::newRow("no rows") << QStringList{} << "";
}

void StandingsRowsTest::champion() {
    QFETCH(QStringList, positions);
    QFETCH(QString, champion);
    std::vector<StandingsRows::SeasonRow> table;
    // The first club is A, the next B and so on, matching the order of the positions. The
    // remaining fields stay empty, so the champion can come from position and name alone.
    for (qsizetype i = 0; i < positions.size(); ++i)
        table.push_back(
            {positions[i], QString(QChar(static_cast<char16_t>(u'A' + i))), {}, {}, {}, {}});
    QCOMPARE(StandingsRows::champion(table), champion);
}

QTEST_GUILESS_MAIN(StandingsRowsTest)
#include "StandingsRowsTest.moc"
