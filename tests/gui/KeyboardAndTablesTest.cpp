// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/GuiTestBase.h"
#include "tests/support/LeagueFixture.h"
#include "ui/DropDown.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QTabBar>
#include <QTabWidget>

// The window worked from the keyboard, and its column lists read as tables.
class KeyboardAndTablesTest : public GuiTestBase {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs the slots by name: the one ending in _data runs first, and the test of the
    // same name then runs once for each row it added, so the two must be renamed together.
    void tabOrder_data();
    void tabOrder();
    void pickerByKeyboard_data();
    void pickerByKeyboard();
    void rowFollowsAcrossAViewsTable_data();
    void rowFollowsAcrossAViewsTable();
    void seasonSummaryShowsItsRows_data();
    void seasonSummaryShowsItsRows();

private:
    // Stays out of the slots section, as Qt Test would run a private slot there as a test of its
    // own.
    static LeagueFixture league();
};

// The tests lean on these counts. Season 1950 has three standings and matchday 5 two matches, so
// both tables have a row 1 to click. "Alb" begins two of the three names. Albacete stands in two
// seasons and Alba in one, which tells a pick of the second name from a pick of the first.
LeagueFixture KeyboardAndTablesTest::league() {
    LeagueFixture fixture;
    fixture.addClub(1, "Alba");
    fixture.addClub(2, "Albacete");
    fixture.addClub(3, "Bosque");
    fixture.addStanding("1950", "Alba", 1, 30, 40, 10, "C");
    fixture.addStanding("1950", "Albacete", 2, 22, 30, 20);
    fixture.addStanding("1950", "Bosque", 3, 14, 20, 25);
    fixture.addStanding("1951", "Albacete", 1, 28, 35, 12);
    fixture.addMatch(LeagueFixture::matchKey("1950", 5, 1, 2), 2, 1);
    fixture.addMatch(LeagueFixture::matchKey("1950", 5, 3, 4), 0, 3);
    return fixture;
}

void KeyboardAndTablesTest::tabOrder_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("stops");
    // From the tab bar, Tab walks each picker (box, Ok, pick list), the season and matchday
    // boxes, the buttons, and each table once, in the order they stand; then back to the
    // tab bar. Disabled buttons are skipped.
    const auto row = [](int tab, const char* stops) {
        // The names are split at single spaces, so a doubled space would add an empty stop that no
        // widget matches. They are read as UTF-8 because one of them, CmdTodoAño, is not plain
        // ASCII.
        QTest::addRow("tab %d", tab) << tab << QString::fromUtf8(stops).split(u' ');
    };
    // LstEquipo stands for the whole season table: its sister columns, such as LstPuntos and
    // LstGF, take no stop of their own.
    row(0, "TxtEquipo5 CmdOK3 LstEscoge3 List4 List6 List8 CmbTemp1 LstEquipo");
    row(1, "TxtEquipo CmdOK LstEscoge Combo2 LstNombre LstEstadio LstJorn1 LstJorn2 LstEstad2");
    row(2, "CmbTemp3 CmbJorn3 cmdjornada LstLocal3 LstVisitante3 TxtEquipo2 LstJugador "
           "LstPlantilla3 LstJugTemp3");
    row(3, "TxtEquipo4 CmdOK2 LstEscoge2 CmbTemp4 CmdTodo4 CmdTodoAño LstJug41 LstJug42 LstJug43 "
           "LstJug44");
    row(4, "TxtEquipo6 CmdOK4 LstEscoge4 CmbTemp5 Command1 CmdTodo LstGolfavor TxtGan5 Text1 "
           "TxtEmp5 Text2 TxtPer5 Text3 TxtGF5 TxtGC5");
    row(5, "TxtEquipo7 CmdOK5 LstEscoge5 TxtEquipo8 CmdOK6 LstEscoge6 LstTemp6 LstTemp62 "
           "LstTemp63 LstTemp64 LstEstad6");
    row(6, "TxtJug7 CmdOk7 LstJug7 List1 List10 List13 List16 List19 Text4 LstNJug");
    row(7, "Command2 List22 List28");
}

// Works on a freshly opened window with nothing picked, so the expected stops are those of that
// state; a control enabled only after a pick does not belong in the lists.
void KeyboardAndTablesTest::tabOrder() {
    QFETCH(int, tab);
    QFETCH(QStringList, stops);
    QVERIFY(openWindow(league()));
    auto* SSTab1 = control<QTabWidget>("SSTab1");
    QVERIFY(SSTab1);
    // The page comes first, since Tab passes over widgets on a hidden page. Focus then goes to the
    // tab bar, so that the first Tab lands on the page's first stop.
    SSTab1->setCurrentIndex(tab);
    window()->activateWindow();
    SSTab1->tabBar()->setFocus();
    QStringList reached;
    // One press more than there are stops, to see the focus come round: tab 7 has three stops and
    // gets four presses, the last of which must reach the tab bar.
    for (int i = 0; i <= stops.size(); ++i) {
        // Each press goes to whatever has the focus by then, so a wrong stop shifts the rest of
        // the list too.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.append(QApplication::focusWidget()->objectName());
    }
    // This is the object name Qt itself gives the tab bar of a QTabWidget.
    QCOMPARE(reached, stops + QStringList{QStringLiteral("qt_tabwidget_tabbar")});
}

void KeyboardAndTablesTest::pickerByKeyboard_data() {
    QTest::addColumn<int>("key");
    // Return is the main key and Enter the one on the keypad; Qt reports them as different keys,
    // so each needs its row.
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void KeyboardAndTablesTest::pickerByKeyboard() {
    QFETCH(int, key);
    QVERIFY(openWindow(league()));
    auto* TxtEquipo = control<TextBox>("TxtEquipo");
    auto* LstEscoge = control<ListBox>("LstEscoge");
    QVERIFY(TxtEquipo && LstEscoge);
    typeText(TxtEquipo, QStringLiteral("Alb"));
    QCOMPARE(items(LstEscoge), (QStringList{"Alba", "Albacete"}));
    // Down leaves the box for the list, on its first name; Down again moves to the second.
    QTest::keyClick(TxtEquipo, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), LstEscoge);
    QCOMPARE(LstEscoge->currentRow(), 0);
    QTest::keyClick(LstEscoge, Qt::Key_Down);
    QTest::keyClick(LstEscoge, Qt::Key(key));
    // The pick ran as for a click: the club's seasons are offered.
    QCOMPARE(LstEscoge->text(), QStringLiteral("Albacete"));
    // Alba would offer 1950 alone, so both seasons here show that the second name was the one
    // picked.
    QCOMPARE(items(control<DropDown>("Combo2")), (QStringList{"1950", "1951"}));
}

void KeyboardAndTablesTest::rowFollowsAcrossAViewsTable_data() {
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QStringList>("others");
    QTest::newRow("season table, points")
        << "LstPuntos" << QStringList{"LstPuesto", "LstEquipo", "LstGF", "LstGC", "LstIncidencia"};
    QTest::newRow("matchday results, home goals")
        << "LstGlocal" << QStringList{"LstLocal3", "LstGvisitante", "LstVisitante3"};
}

void KeyboardAndTablesTest::rowFollowsAcrossAViewsTable() {
    QFETCH(QString, clicked);
    QFETCH(QStringList, others);
    QVERIFY(openWindow(league()));
    // Both tables are filled whichever row of data runs, so the test need not know which one the
    // clicked list belongs to.
    QVERIFY(pickItem(control<DropDown>("CmbTemp1"), "1950"));
    QVERIFY(pickItem(control<DropDown>("CmbTemp3"), "1950"));
    QVERIFY(pickItem(control<DropDown>("CmbJorn3"), "5"));
    auto* list = control<ListBox>(clicked.toUtf8().constData());
    QVERIFY(list);
    QVERIFY(clickItem(list, 1));
    const int tab = currentTab();
    for (const QString& name : others) {
        const ListBox* other = control<ListBox>(name.toUtf8().constData());
        QVERIFY(other);
        // The mark is not a selection: the other columns point out row 1 while their text stays
        // empty, as it is when nothing is selected.
        QCOMPARE(other->markedRow(), 1);
        QCOMPARE(other->text(), QString());
    }
    // No handler ran: no jump to another tab, no side shown.
    QCOMPARE(currentTab(), tab);
    QCOMPARE(control<TextBox>("TxtEquipo2")->text(), QStringLiteral("Equipo"));
}

void KeyboardAndTablesTest::seasonSummaryShowsItsRows_data() {
    QTest::addColumn<int>("seasons");
    QTest::newRow("one season") << 1;
    QTest::newRow("two seasons") << 2;
    QTest::newRow("ten seasons") << 10;
    QTest::newRow("thirty seasons") << 30;
}

void KeyboardAndTablesTest::seasonSummaryShowsItsRows() {
    QFETCH(int, seasons);
    LeagueFixture fixture;
    fixture.addClub(1, "Alba");
    // One squad row and one goal for each year from 1940 on, so thirty seasons end at 1969 and
    // each list must hold exactly one item per season.
    for (int s = 0; s < seasons; ++s) {
        const QString year = QString::number(1940 + s);
        fixture.addSquadRow("Pepe", year, "Alba");
        fixture.addGoal(year, "04", 1, "Pepe", 1);
    }
    QVERIFY(openWindow(fixture));
    typeText(control<TextBox>("TxtJug7"), QStringLiteral("Pe"));
    QVERIFY(clickItem(control<ListBox>("LstJug7"), "Pepe"));

    // Geometry is measured in the parent's coordinates, so comparing these rectangles with the
    // lists' makes sense only while Text4 and both lists are direct children of Frame7.
    const QRect frame = control<QGroupBox>("Frame7")->contentsRect();
    const QRect total = control<TextBox>("Text4")->geometry();
    for (const char* name : {"LstNJug", "LstAJug"}) {
        const ListBox* list = control<ListBox>(name);
        QCOMPARE(list->count(), seasons);
        // Every season shows, under the total and inside the frame, whatever the laid-out
        // place (which Twips still reports).
        QVERIFY(list->visualRect(list->itemIndex(seasons - 1)).bottom() <
                list->viewport()->height());
        QVERIFY(list->geometry().top() > total.bottom());
        QVERIFY(list->geometry().bottom() <= frame.bottom());
        // The reported height grows by 300 twips a season: 100 for one, 400 for two, 2800 for ten
        // and 8800 for thirty.
        QCOMPARE(Twips::height(list), 300 * seasons - 200);
    }
}

// Builds the QApplication that widgets need. The moc file is included after it because the
// Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(KeyboardAndTablesTest)
#include "KeyboardAndTablesTest.moc"
