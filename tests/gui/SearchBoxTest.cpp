// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SearchBox.h"

#include "tests/support/GuiTestBase.h"
#include "tests/support/LeagueFixture.h"
#include "ui/DropDown.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QTabWidget>

namespace {

enum Club { Zaragoza = 1, Betis = 2 };

// Longer than the list is wide, between two names that are not: the list's rows are as wide
// as one of them.
const char* const longName =
    "Zazo Zubizarreta Zabalegui Zuloaga de la Fuente y Zorrilla, de Zamora, Zafra y Zalamea";

} // namespace

// The search box in the tab bar's corner: Ctrl+F from any tab, and a pick does what picking
// the name does on "Partidos de Equipos" (a club) or "Jugadores" (a player).
class SearchBoxTest : public GuiTestBase {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void standsInTheCornerOfTheTabs();
    void ctrlFReachesTheBoxFromEveryTab_data();
    void ctrlFReachesTheBoxFromEveryTab();
    void aPickShowsTheName_data();
    void aPickShowsTheName();
    void listsTheNamesFound();
    void theListLooksAsTheCompleterPaintsIt();

private:
    // Types into the box and picks line `row` of its list with the keyboard.
    void typeAndPick(const QString& typed, int row);

    TextBox* m_box = nullptr;
};

void SearchBoxTest::init() {
    LeagueFixture fixture;
    fixture.addClub(Zaragoza, "Zaragoza");
    fixture.addClub(Betis, "Betis");
    fixture.addStanding("1950", "Zaragoza", 3, 30, 50, 40);
    fixture.addStanding("1951", "Zaragoza", 5, 28, 45, 44);
    fixture.addSquadRow("Zarra", "1950", "Betis");
    fixture.addSquadRow(longName, "1951", "Betis");
    fixture.addSquadRow("Zuera", "1951", "Betis");
    fixture.addGoal("1950", "04", Betis, "Zarra", 2);
    QVERIFY(openWindow(fixture));
    QVERIFY(m_box = control<TextBox>("TxtBuscar"));
}

void SearchBoxTest::typeAndPick(const QString& typed, int row) {
    m_box->setFocus();
    QTest::keyClicks(m_box, typed);
    auto* completer = window()->findChild<SearchBox*>()->findChild<QCompleter*>();
    QAbstractItemView* popup = completer->popup();
    QTRY_VERIFY(popup->isVisible());
    popup->setCurrentIndex(completer->completionModel()->index(row, 0));
    QTest::keyClick(popup, Qt::Key_Return);
}

void SearchBoxTest::standsInTheCornerOfTheTabs() {
    auto* tabs = control<QTabWidget>("SSTab1");
    QVERIFY(tabs->cornerWidget(Qt::TopRightCorner)->isAncestorOf(m_box));
    QCOMPARE(tabs->tabText(7), QStringLiteral("Varios"));
    QVERIFY(m_box->text().isEmpty());
}

void SearchBoxTest::ctrlFReachesTheBoxFromEveryTab_data() {
    QTest::addColumn<int>("tab");
    for (int tab : {0, 1, 3, 7})
        QTest::addRow("tab %d", tab) << tab;
}

void SearchBoxTest::ctrlFReachesTheBoxFromEveryTab() {
    QFETCH(int, tab);
    auto* tabs = control<QTabWidget>("SSTab1");
    tabs->setCurrentIndex(tab);
    tabs->currentWidget()->setFocus();
    QTest::keyClick(window(), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(m_box->hasFocus());
    QCOMPARE(tabs->currentIndex(), tab);
}

void SearchBoxTest::aPickShowsTheName_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("pickList");
    QTest::addColumn<QString>("name");
    QTest::newRow("a club") << 0 << 1 << QStringLiteral("LstEscoge") << QStringLiteral("Zaragoza");
    QTest::newRow("a player") << 1 << 6 << QStringLiteral("LstJug7") << QStringLiteral("Zarra");
}

void SearchBoxTest::aPickShowsTheName() {
    QFETCH(int, row);
    QFETCH(int, tab);
    QFETCH(QString, pickList);
    QFETCH(QString, name);
    typeAndPick(QStringLiteral("zar"), row);
    QCOMPARE(currentTab(), tab);
    auto* list = window()->findChild<ListBox*>(pickList);
    QVERIFY(list);
    QCOMPARE(list->text(), name);
    if (tab == 1)
        QCOMPARE(items(control<DropDown>("Combo2")), (QStringList{"1950", "1951"}));
    else
        QCOMPARE(items(control<ListBox>("List1")), QStringList{"1950"});
    QVERIFY(m_box->text().isEmpty());
}

// Each name found on a row of its own, in Spanish order, saying whether it is a club's.
void SearchBoxTest::listsTheNamesFound() {
    m_box->setFocus();
    QTest::keyClicks(m_box, QStringLiteral("z"));
    auto* completer = window()->findChild<SearchBox*>()->findChild<QCompleter*>();
    QTRY_VERIFY(completer->popup()->isVisible());
    QStringList rows;
    const QAbstractItemModel* shown = completer->completionModel();
    for (int row = 0; row < shown->rowCount(); ++row)
        rows.append(shown->index(row, 0).data().toString());
    QCOMPARE(rows, (QStringList{"Zaragoza  (club)", "Zarra  (jugador)",
                                QString::fromUtf8(longName) + "  (jugador)", "Zuera  (jugador)"}));
}

// The list's rows, the one the keys are on too, as the completer's own delegate paints them; a
// name too long for the list cut short as it cuts it.
void SearchBoxTest::theListLooksAsTheCompleterPaintsIt() {
    m_box->setFocus();
    QTest::keyClicks(m_box, QStringLiteral("z"));
    auto* completer = window()->findChild<SearchBox*>()->findChild<QCompleter*>();
    QAbstractItemView* popup = completer->popup();
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(completer->completionModel()->rowCount(), 4);
    QVERIFY(popup->fontMetrics().horizontalAdvance(QString::fromUtf8(longName)) >
            popup->visualRect(completer->completionModel()->index(2, 0)).width());
    QAbstractItemDelegate* ours = popup->itemDelegate();
    QAbstractItemDelegate* completers = nullptr;
    for (auto* delegate : popup->findChildren<QAbstractItemDelegate*>()) {
        if (delegate != ours)
            completers = delegate;
    }
    QVERIFY(completers);
    for (const int current : {-1, 1, 2}) {
        popup->setCurrentIndex(completer->completionModel()->index(current, 0));
        popup->setItemDelegate(ours);
        const QImage kept = popup->viewport()->grab().toImage();
        popup->setItemDelegate(completers);
        QCOMPARE(kept, popup->viewport()->grab().toImage());
    }
    popup->setItemDelegate(ours);
}

QTEST_MAIN(SearchBoxTest)
#include "SearchBoxTest.moc"
