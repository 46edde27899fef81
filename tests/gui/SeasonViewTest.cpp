// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/DrawnSeries.h"
#include "tests/support/GuiTestBase.h"
#include "tests/support/LeagueFixture.h"
#include "ui/Chart.h"
#include "ui/DropDown.h"
#include "ui/ListBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>

namespace {

// Tests the season tab on a small league whose tables can be worked out by hand. init() opens a
// new window on league() before each test function and data row; most tests then pick 1950, which
// fills the table, the results grid and the chart, and read the controls back. The 1950 matches
// and the stored standings belong together: they disagree on purpose about third and fourth place,
// and changing a score shifts several expected lists. The seasons 1951 and 2003 serve to replace
// one season by another and to test the work done ahead.
enum Club { Alba = 1, Bosque = 2, Cumbre = 3, Duna = 4 };

// Four clubs, three matchdays of 1950 (two points a win). Cumbre and Duna end level on points
// and between themselves; Duna's goal difference puts it third, where the stored table has
// Cumbre.
LeagueFixture league() {
    LeagueFixture fixture;
    fixture.addClub(Alba, "Alba");
    fixture.addClub(Bosque, "Bosque");
    fixture.addClub(Cumbre, "Cumbre");
    fixture.addClub(Duna, "Duna");
    // The clubs' numbers and the matchday go into the key, so each line below reads as matchday,
    // home club, away club, home goals, away goals.
    const auto match = [&](int day, int home, int away, int casa, int fuera) {
        fixture.addMatch(LeagueFixture::matchKey("1950", day, home, away), casa, fuera);
    };
    match(1, Alba, Bosque, 2, 0);
    match(1, Cumbre, Duna, 1, 1);
    match(2, Bosque, Cumbre, 3, 1);
    match(2, Duna, Alba, 0, 1);
    match(3, Alba, Cumbre, 1, 1);
    match(3, Bosque, Duna, 2, 2);
    // A later season of three of them, for a pick of another season.
    fixture.addMatch(LeagueFixture::matchKey("1951", 1, Duna, Bosque), 4, 0);
    fixture.addMatch(LeagueFixture::matchKey("1951", 2, Cumbre, Duna), 1, 2);
    // The latest season, which the tab draws and fills ahead while it is looked at.
    fixture.addMatch(LeagueFixture::matchKey("2003", 1, Cumbre, Alba), 3, 1);
    fixture.addMatch(LeagueFixture::matchKey("2003", 2, Alba, Duna), 0, 0);
    fixture.addStanding("1950", "Alba", 1, 5, 4, 1, "C");
    fixture.addStanding("1950", "Bosque", 2, 3, 5, 5);
    // Worked out from the matches, Cumbre has 3-5 in goals (-2) and Duna 3-4 (-1), both with two
    // points, so the computed table has these two the other way round.
    fixture.addStanding("1950", "Cumbre", 3, 2, 3, 5);
    fixture.addStanding("1950", "Duna", 4, 2, 3, 4);
    return fixture;
}

} // namespace

// Tab "Temporada": the table after a matchday beside its results, the check of the last
// table against the stored one, the results grid and the chart of positions.
class SeasonViewTest : public GuiTestBase {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void standsAfterTheEight();
    void tableAfterAMatchday_data();
    void tableAfterAMatchday();
    void theLastTableIsHeldAgainstTheStoredOne();
    void aGridCellOpensItsMatchday();
    void gridCopiesWithItsClubs();
    void anotherSeasonReplacesTheGrid();
    void aTableOfTwentyTwoClubsShowsWhole();
    void chartDrawsTheChampionAndAClickedClub();
    void lookingAtTheTabLeavesItEmpty();

private:
    QStringList column(const char* name) { return items(control<ListBox>(name)); }
    // Picks 1950, the one season with a stored table; without a further pick the last matchday, 3,
    // is shown.
    bool pickSeason() { return pickItem(control<DropDown>("CmbTemporada"), "1950"); }
};

void SeasonViewTest::init() {
    QVERIFY(openWindow(league()));
}

// The tabs count from 0, so the first eight end at index 7 and this one is index 8, the number
// tableAfterAMatchday() expects. With no season picked, its table and grid are empty.
void SeasonViewTest::standsAfterTheEight() {
    auto* tabs = control<QTabWidget>("SSTab1");
    QCOMPARE(tabs->count(), 11);
    QCOMPARE(tabs->tabText(7), QStringLiteral("Varios"));
    QCOMPARE(tabs->tabText(8), QStringLiteral("Temporada"));
    QCOMPARE(tabs->tabText(9), QStringLiteral("Trayectoria"));
    QCOMPARE(tabs->tabText(10), QStringLiteral("Récords"));
    QCOMPARE(column("LstEquipo10"), QStringList());
    QCOMPARE(control<QTableWidget>("GrdResultados")->rowCount(), 0);
}

void SeasonViewTest::tableAfterAMatchday_data() {
    QTest::addColumn<QString>("matchday");
    QTest::addColumn<QString>("venue");
    QTest::addColumn<QStringList>("clubs");
    QTest::addColumn<QStringList>("points");
    QTest::addColumn<QStringList>("played");
    QTest::addColumn<QStringList>("home");
    // Cumbre and Duna drew 1-1 with each other, so nothing but the name separates them.
    QTest::newRow("after matchday 1: level clubs by name")
        << "1"
        << "Toda la tabla" << QStringList{"Alba", "Cumbre", "Duna", "Bosque"}
        << QStringList{"2", "1", "1", "0"} << QStringList{"1", "1", "1", "1"}
        << QStringList{"Alba", "Cumbre"};
    // Cumbre and Duna have a point each, but Duna's 1-2 in goals (-1) beats Cumbre's 2-4 (-2),
    // which reverses their order of the day before.
    QTest::newRow("after matchday 2")
        << "2"
        << "Toda la tabla" << QStringList{"Alba", "Bosque", "Duna", "Cumbre"}
        << QStringList{"4", "2", "1", "1"} << QStringList{"2", "2", "2", "2"}
        << QStringList{"Bosque", "Duna"};
    // At home Alba has a win and a draw with 3-1 in goals, Bosque the same with 5-3. Both have 3
    // points and +2, and Alba stands first although it scored less.
    QTest::newRow("home matches only, last matchday")
        << "3"
        << "En casa" << QStringList{"Alba", "Bosque", "Cumbre", "Duna"}
        << QStringList{"3", "3", "1", "0"} << QStringList{"2", "2", "1", "1"}
        << QStringList{"Alba", "Bosque"};
}

void SeasonViewTest::tableAfterAMatchday() {
    QFETCH(QString, matchday);
    QFETCH(QString, venue);
    QFETCH(QStringList, clubs);
    QFETCH(QStringList, points);
    QFETCH(QStringList, played);
    QFETCH(QStringList, home);
    QVERIFY(pickSeason());
    QCOMPARE(items(control<DropDown>("CmbJornada")), (QStringList{"1", "2", "3"}));
    QVERIFY(pickItem(control<DropDown>("CmbJornada"), matchday));
    QVERIFY(pickItem(control<DropDown>("CmbCampo"), venue));
    QCOMPARE(column("LstEquipo10"), clubs);
    QCOMPARE(column("LstPuntos10"), points);
    QCOMPARE(column("LstJugados10"), played);
    // Places run on without sharing, even where clubs are level.
    QCOMPARE(column("LstPuesto10"), (QStringList{"1", "2", "3", "4"}));
    // The results beside the table are those of the chosen matchday in full; the venue narrows the
    // table but not this list.
    QCOMPARE(column("LstLocal10"), home);
    QCOMPARE(currentTab(), 8);
}

void SeasonViewTest::theLastTableIsHeldAgainstTheStoredOne() {
    QVERIFY(pickSeason());
    QCOMPARE(control<DropDown>("CmbJornada")->text(), QStringLiteral("3"));
    QCOMPARE(column("LstEquipo10"), (QStringList{"Alba", "Bosque", "Duna", "Cumbre"}));
    QCOMPARE(column("LstDG10"), (QStringList{"3", "0", "-1", "-2"}));
    // A stored place appears just where it differs from the computed one: Duna, third here, is
    // stored as fourth, and Cumbre, fourth here, as third.
    QCOMPARE(column("LstGuardado10"), (QStringList{"", "", "4", "3"}));
    QCOMPARE(control<ListBox>("LstGuardado10")
                 ->itemIndex(2)
                 .data(Qt::ForegroundRole)
                 .value<QBrush>()
                 .color(),
             QColor(Qt::red));
    QVERIFY(!control<QLabel>("LblComprobacion")->text().isEmpty());
    // An earlier matchday is no final table: nothing to compare.
    QVERIFY(pickItem(control<DropDown>("CmbJornada"), "2"));
    // The list keeps a blank row for each club, in step with the other columns of the table.
    QCOMPARE(column("LstGuardado10"), (QStringList{"", "", "", ""}));
    QVERIFY(control<QLabel>("LblComprobacion")->text().isEmpty());
}

void SeasonViewTest::aGridCellOpensItsMatchday() {
    QVERIFY(pickSeason());
    auto* grid = control<QTableWidget>("GrdResultados");
    QCOMPARE(grid->rowCount(), 4);
    // Rows are home clubs and columns away clubs, both in order of name: row 0, column 1 is Alba
    // against Bosque, and row 3, column 0 is Duna against Alba.
    QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("2-0"));
    QCOMPARE(grid->item(3, 0)->text(), QStringLiteral("0-1"));
    QCOMPARE(grid->item(3, 0)->toolTip(), QStringLiteral("Duna - Alba, jornada 2"));
    // A club does not meet itself, so the cell holds no item at all; code reading the grid has to
    // expect null there and for matches not played.
    QVERIFY(!grid->item(0, 0));
    // visualItemRect() answers in viewport coordinates, so the click goes to the viewport and not
    // to the grid itself.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid->visualItemRect(grid->item(3, 0)).center());
    QCOMPARE(currentTab(), 2);
    QCOMPARE(control<DropDown>("CmbTemp3")->text(), QStringLiteral("1950"));
    QCOMPARE(control<DropDown>("CmbJorn3")->text(), QStringLiteral("2"));
    QCOMPARE(items(control<ListBox>("LstLocal3")), (QStringList{"Bosque", "Duna"}));
}

// The test selects nothing before the copy, and the whole grid is expected, with the clubs as
// first row and column. Empty cells keep their tabs, so the columns still line up when pasted.
void SeasonViewTest::gridCopiesWithItsClubs() {
    QVERIFY(pickSeason());
    auto* grid = control<QTableWidget>("GrdResultados");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("Local\tAlba\tBosque\tCumbre\tDuna\n"
                            "Alba\t\t2-0\t1-1\t\n"
                            "Bosque\t\t\t3-1\t2-2\n"
                            "Cumbre\t\t\t\t1-1\n"
                            "Duna\t0-1\t\t\t\n"));
}

void SeasonViewTest::anotherSeasonReplacesTheGrid() {
    auto* grid = control<QTableWidget>("GrdResultados");
    // One loop serves both headers because the grid is square. A row header carries number and
    // name, a column header the number alone with the name as its tool tip; joined, both read "1
    // Bosque".
    const auto headers = [grid] {
        QStringList texts;
        for (int i = 0; i < grid->rowCount(); ++i)
            texts << grid->verticalHeaderItem(i)->text()
                  << grid->horizontalHeaderItem(i)->text() + u' ' +
                         grid->horizontalHeaderItem(i)->toolTip();
        return texts;
    };
    QVERIFY(pickSeason());
    QVERIFY(pickItem(control<DropDown>("CmbTemporada"), "1951"));
    QCOMPARE(headers(),
             (QStringList{"1 Bosque", "1 Bosque", "2 Cumbre", "2 Cumbre", "3 Duna", "3 Duna"}));
    QCOMPARE(grid->item(2, 0)->text(), QStringLiteral("4-0"));
    QCOMPARE(grid->item(2, 0)->toolTip(), QStringLiteral("Duna - Bosque, jornada 1"));
    QVERIFY(!grid->item(0, 1)); // Bosque - Cumbre was 3-1 in 1950
    QVERIFY(!grid->item(0, 2));
    QVERIFY(pickSeason());
    QCOMPARE(headers(), (QStringList{"1 Alba", "1 Alba", "2 Bosque", "2 Bosque", "3 Cumbre",
                                     "3 Cumbre", "4 Duna", "4 Duna"}));
    QCOMPARE(grid->item(1, 2)->text(), QStringLiteral("3-1"));
    // Cumbre against Alba was not played in 1950, but this cell held the 4-0 of 1951 a moment ago:
    // a leftover item would show here.
    QVERIFY(!grid->item(2, 0));
}

// The largest first division had 22 clubs: its table shows every row, none behind a scroll bar.
void SeasonViewTest::aTableOfTwentyTwoClubsShowsWhole() {
    LeagueFixture fixture = league();
    // Numbers from 11 on stay clear of the four clubs that league() has already added.
    constexpr int first = 11;
    // Each pass adds a home club, an away club and their match, so one matchday of eleven matches
    // brings in all 22 clubs, 11 to 32.
    for (int club = first; club < first + 22; club += 2) {
        fixture.addClub(club, QStringLiteral("Local %1").arg(club));
        fixture.addClub(club + 1, QStringLiteral("Visitante %1").arg(club + 1));
        fixture.addMatch(LeagueFixture::matchKey("1960", 1, club, club + 1), 1, 0);
    }
    QVERIFY(openWindow(fixture));
    QVERIFY(pickItem(control<DropDown>("CmbTemporada"), "1960"));
    // The lists set their scroll bars' ranges once they have laid their rows out.
    for (int pass = 0; pass < 10; ++pass)
        QCoreApplication::processEvents();
    const QList<ListBox*> lists = control<QWidget>("FraTabla")->findChildren<ListBox*>();
    QCOMPARE(lists.size(), 11);
    for (const ListBox* list : lists) {
        QCOMPARE(list->count(), 22);
        // A maximum of 0 means there is nothing to scroll to, so all 22 rows are in view.
        QCOMPARE(list->verticalScrollBar()->maximum(), 0);
    }
}

void SeasonViewTest::chartDrawsTheChampionAndAClickedClub() {
    QVERIFY(pickSeason());
    auto* chart = control<Chart>("ChtPuestos");
    // The pick alone draws one line, that of Alba, the champion.
    QCOMPARE(chart->lineCount(), 1);
    QVERIFY(clickItem(control<ListBox>("LstEquipo10"), QStringLiteral("Cumbre")));
    QCOMPARE(chart->lineCount(), 2);
    auto* clubs = control<ListBox>("LstClubesGrafico");
    QCOMPARE(items(clubs), (QStringList{"Alba", "Bosque", "Cumbre", "Duna"}));
    // Row 0 is Alba. Unticking it takes its line away and leaves the one for Cumbre, which the
    // click had added.
    clubs->setChecked(0, false);
    QCOMPARE(chart->lineCount(), 1);
}

// The latest season's grid is filled, its headers painted and its chart drawn ahead while the
// user looks at the tab: nothing of it stays, and a pick after it shows what a pick before it
// does.
void SeasonViewTest::lookingAtTheTabLeavesItEmpty() {
    // Work done ahead runs from the event loop; thirty passes give it the time to finish.
    const auto idle = [] {
        for (int pass = 0; pass < 30; ++pass)
            QCoreApplication::processEvents();
    };
    const auto picture = [this] {
        return QList<QImage>{control<QWidget>("FraCuadro")->grab().toImage(),
                             control<QWidget>("FraGrafico")->grab().toImage()};
    };
    // Picked at once, before anything is done ahead.
    QVERIFY(pickItem(control<DropDown>("CmbTemporada"), "2003"));
    idle();
    const QList<QImage> pickedAtOnce = picture();
    QCOMPARE(control<QTableWidget>("GrdResultados")->rowCount(), 3);

    // A second, fresh window: the first has already shown 2003 and could not tell whether looking
    // alone leaves traces. The controls are looked up again below because they belong to the new
    // window.
    QVERIFY(openWindow(league()));
    auto* grid = control<QTableWidget>("GrdResultados");
    auto* chart = control<Chart>("ChtPuestos");
    showTabOf(grid);
    // Taken before the event loop gets its thirty passes, so it shows the tab as the user first
    // sees it.
    const QList<QImage> before = picture();
    idle();
    QCOMPARE(grid->rowCount(), 0);
    QCOMPARE(grid->columnCount(), 0);
    QCOMPARE(chart->lineCount(), 0);
    QCOMPARE(drawnSeries(*chart).size(), 0);
    QCOMPARE(column("LstClubesGrafico"), QStringList());
    QCOMPARE(picture(), before);
    QVERIFY(pickItem(control<DropDown>("CmbTemporada"), "2003"));
    idle();
    // The picture has to match the one from the first window pixel by pixel, whether or not the
    // season was prepared beforehand.
    QCOMPARE(picture(), pickedAtOnce);
    // Of the three clubs of 2003, Cumbre is row 1 and Alba column 0; the tool tip shows that the
    // cell belongs to the picked season.
    const QTableWidgetItem* cell = grid->item(1, 0);
    QVERIFY(cell);
    QCOMPARE(cell->toolTip(), QStringLiteral("Cumbre - Alba, jornada 1"));
}

QTEST_MAIN(SeasonViewTest)
#include "SeasonViewTest.moc"
