// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/DrawnSeries.h"
#include "tests/support/GuiTestBase.h"
#include "tests/support/LeagueFixture.h"
#include "ui/Chart.h"
#include "ui/DropDown.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"

#include <QChart>
#include <QPushButton>

namespace {

// Checks the club path tab on a league of four matches, small enough to work out by hand. The
// tests start from a window where init has already chosen Alba, and then read the charts, the
// record lists and the current tab. Pressing a record leads to the matchday tab, and OK empties
// this one. The last test opens a second window, since it needs the tab with no club chosen.
enum Club { Alba = 1, Bosque = 2 };

// Alba is champion in 1950, outside the first division in 1951 and third in 1952.
LeagueFixture league() {
    LeagueFixture fixture;
    fixture.addClub(Alba, "Alba");
    fixture.addClub(Bosque, "Bosque");
    // Alba wins 5-0 at home and 2-1 away, then loses 0-3 at home and draws 2-2 away. The expected
    // records come from these four results.
    fixture.addMatch(LeagueFixture::matchKey("1950", 1, Alba, Bosque), 5, 0);
    fixture.addMatch(LeagueFixture::matchKey("1950", 2, Bosque, Alba), 1, 2);
    fixture.addMatch(LeagueFixture::matchKey("1952", 1, Alba, Bosque), 0, 3);
    fixture.addMatch(LeagueFixture::matchKey("1952", 2, Bosque, Alba), 2, 2);
    // The "C" is on this row alone, so the chart has one title mark, though Bosque is first in
    // 1951 and 1952.
    fixture.addStanding("1950", "Alba", 1, 4, 7, 1, "C");
    fixture.addStanding("1950", "Bosque", 2, 0, 1, 7);
    // With no row for Alba in 1951, its line breaks between 1950 and 1952.
    fixture.addStanding("1951", "Bosque", 1, 30, 50, 20);
    fixture.addStanding("1952", "Bosque", 1, 3, 5, 2);
    fixture.addStanding("1952", "Alba", 3, 1, 2, 5);
    return fixture;
}

} // namespace

// Tab "Trayectoria": a club's position in every season, its points and goals, its records.
class ClubPathViewTest : public GuiTestBase {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void chartsLeaveGapsAndMarkTitles();
    void records();
    void aRecordOpensItsMatchday_data();
    void aRecordOpensItsMatchday();
    void okEmptiesTheTab();
    void lookingAtTheTabLeavesItEmpty();

private:
    QStringList column(const char* name) { return items(control<ListBox>(name)); }
};

// Qt Test runs this before each test and again for each data row, so one row's change of tab does
// not reach the next.
void ClubPathViewTest::init() {
    QVERIFY(openWindow(league()));
    typeText(control<TextBox>("TxtEquipo11"), QStringLiteral("al"));
    QVERIFY(clickItem(control<ListBox>("LstEscoge11"), QStringLiteral("Alba")));
}

void ClubPathViewTest::chartsLeaveGapsAndMarkTitles() {
    auto* positions = control<Chart>("ChtTrayectoria");
    QCOMPARE(positions->lineCount(), 1);
    QCOMPARE(positions->markCount(), 1);
    // 1950 and 1952 stand apart: two pieces of the line, and the title's mark.
    QCOMPARE(drawnSeries(*positions).size(), 3);
    auto* points = control<Chart>("ChtPuntosGoles");
    QCOMPARE(points->lineCount(), 3);
    QCOMPARE(currentTab(), 9);
}

void ClubPathViewTest::records() {
    QCOMPARE(column("LstRecord11").size(), 8);
    // The fourth text is empty: a record with nothing to show keeps its row, so one index means
    // the same record in all the lists.
    QCOMPARE(column("LstDetalle11"),
             (QStringList{"Alba 5-0 Bosque", "Bosque 1-2 Alba", "Alba 0-3 Bosque", "",
                          "Alba 5-0 Bosque", "2 partidos", "2 partidos", "1 partido"}));
    QCOMPARE(column("LstDesde11").first(), QStringLiteral("1950 J1"));
    // Index 5 is a run of two matches, the wins 5-0 and 2-1, from matchday 1 to matchday 2 of
    // 1950.
    QCOMPARE(column("LstHasta11")[5], QStringLiteral("1950 J2"));
}

void ClubPathViewTest::aRecordOpensItsMatchday_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("season");
    QTest::addColumn<QString>("matchday");
    // Row 2 is "Alba 0-3 Bosque", played on matchday 1 of 1952. The other two rows press both ends
    // of the run at index 5.
    QTest::newRow("a match") << "LstDetalle11" << 2 << "1952"
                             << "1";
    QTest::newRow("where a run starts") << "LstDesde11" << 5 << "1950"
                                        << "1";
    QTest::newRow("where a run ends") << "LstHasta11" << 5 << "1950"
                                      << "2";
}

void ClubPathViewTest::aRecordOpensItsMatchday() {
    QFETCH(QString, list);
    QFETCH(int, row);
    QFETCH(QString, season);
    QFETCH(QString, matchday);
    QVERIFY(clickItem(window()->findChild<ListBox*>(list), row));
    QCOMPARE(currentTab(), 2);
    QCOMPARE(control<DropDown>("CmbTemp3")->text(), season);
    QCOMPARE(control<DropDown>("CmbJorn3")->text(), matchday);
    // The league has one match on each matchday, so one local team shows that the matchday was
    // loaded and not just selected.
    QCOMPARE(items(control<ListBox>("LstLocal3")).size(), 1);
}

void ClubPathViewTest::okEmptiesTheTab() {
    clickButton(control<QPushButton>("CmdOK11"));
    QCOMPARE(column("LstRecord11"), QStringList());
    QCOMPARE(column("LstEscoge11"), QStringList());
    QCOMPARE(control<Chart>("ChtTrayectoria")->lineCount(), 0);
}

// The charts are drawn ahead for a club while the user looks at the tab: nothing of it stays
// (the chart's own test compares the pixels).
void ClubPathViewTest::lookingAtTheTabLeavesItEmpty() {
    // The window from init already shows Alba, so a new one is opened; the charts must be looked
    // up after this, to be those of the new window.
    QVERIFY(openWindow(league()));
    auto* positions = control<Chart>("ChtTrayectoria");
    auto* points = control<Chart>("ChtPuntosGoles");
    showTabOf(positions);
    // Handling one event may post another, so several passes give work done in steps the time to
    // run.
    for (int pass = 0; pass < 20; ++pass)
        QCoreApplication::processEvents();
    for (Chart* chart : {positions, points}) {
        QCOMPARE(chart->lineCount(), 0);
        QCOMPARE(chart->markCount(), 0);
        QCOMPARE(drawnSeries(*chart).size(), 0);
        // A title is checked too, since a drawing made ahead could leave one behind with no line
        // or mark.
        QCOMPARE(chart->chart()->title(), QString());
    }
    QCOMPARE(column("LstRecord11"), QStringList());
    QCOMPARE(currentTab(), 9);
}

QTEST_MAIN(ClubPathViewTest)
#include "ClubPathViewTest.moc"
