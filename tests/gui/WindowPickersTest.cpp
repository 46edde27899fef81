// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/GuiTestBase.h"
#include "tests/support/LeagueFixture.h"
#include "ui/DropDown.h"
#include "ui/ListBox.h"
#include "ui/PictureBox.h"
#include "ui/TextBox.h"

#include <QPushButton>

// The window's seven pickers: each lists what its own box shows, and each "Ok" starts its
// pick again with the resets of its row.
class WindowPickersTest : public GuiTestBase {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void clubPickers_data();
    void clubPickers();
    void pickersDoNotShareTheirText();
    void headToHeadExclusions();
    void playerListedOnce();
    void okResets_data();
    void okResets();

private:
    // Filled once in initTestCase(). init() opens a window on it before every test and every data
    // row, so no typed text or pick carries over.
    LeagueFixture m_fixture;
};

namespace {

// The order ignores case: by character code "betis" would come after "Burgos".
const QStringList clubsWithB{"Barcelona", "betis", "Burgos"};

} // namespace

void WindowPickersTest::initTestCase() {
    m_fixture.addClub(3, "Burgos", "Burgos C.F.", "El Plantío");
    m_fixture.addClub(1, "Athletic", "Athletic Club", "San Mamés");
    m_fixture.addClub(7, "betis", "Real Betis", "Heliópolis");
    m_fixture.addClub(2, "Barcelona", "F.C. Barcelona", "Les Corts");
    m_fixture.addClub(9, "L'Hospitalet", "C.E. L'Hospitalet", "Municipal");
    // Zarra gets three rows over two clubs and three seasons, so that playerListedOnce() can check
    // that the name is shown once.
    m_fixture.addSquadRow("Zarra", "1950", "Athletic");
    m_fixture.addSquadRow("Zamora", "1930", "Barcelona");
    m_fixture.addSquadRow("Zarra", "1940", "Athletic");
    m_fixture.addSquadRow("Zarra", "1941", "Burgos");
    // The only player beginning with "b". okResets() types that letter into the player box as well
    // and needs a match there.
    m_fixture.addSquadRow("Bata", "1930", "Athletic");
}

void WindowPickersTest::init() {
    QVERIFY(openWindow(m_fixture));
}

void WindowPickersTest::clubPickers_data() {
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QByteArray>("list");
    // The numbers in the names do not run in step, for example TxtEquipo5 fills LstEscoge3, so
    // each box is paired with its list by hand. The player picker has its own test.
    for (const auto& [box, list] :
         {std::pair{"TxtEquipo", "LstEscoge"}, std::pair{"TxtEquipo5", "LstEscoge3"},
          std::pair{"TxtEquipo4", "LstEscoge2"}, std::pair{"TxtEquipo6", "LstEscoge4"},
          std::pair{"TxtEquipo7", "LstEscoge5"}, std::pair{"TxtEquipo8", "LstEscoge6"}})
        QTest::newRow(box) << QByteArray(box) << QByteArray(list);
}

void WindowPickersTest::clubPickers() {
    QFETCH(QByteArray, box);
    QFETCH(QByteArray, list);
    auto* textBox = control<TextBox>(box.constData());
    auto* pickList = control<ListBox>(list.constData());
    QVERIFY(textBox && pickList);

    typeText(textBox, QStringLiteral("b"));
    QCOMPARE(items(pickList), clubsWithB);
    // typeText() adds to what the box holds, so the search is now for "bu" and only Burgos is
    // left.
    typeText(textBox, QStringLiteral("u"));
    QCOMPARE(items(pickList), QStringList{QStringLiteral("Burgos")});
    pressKey(textBox, Qt::Key_Backspace);
    QCOMPARE(items(pickList), clubsWithB);
    // The second Backspace empties the box, and an empty box lists nothing.
    pressKey(textBox, Qt::Key_Backspace);
    QCOMPARE(items(pickList), QStringList());
    typeText(textBox, QStringLiteral("l'"));
    QCOMPARE(items(pickList), QStringList{QStringLiteral("L'Hospitalet")});
}

void WindowPickersTest::pickersDoNotShareTheirText() {
    auto* TxtEquipo = control<TextBox>("TxtEquipo");
    auto* TxtEquipo5 = control<TextBox>("TxtEquipo5");
    auto* LstEscoge3 = control<ListBox>("LstEscoge3");
    QVERIFY(TxtEquipo && TxtEquipo5 && LstEscoge3);
    typeText(TxtEquipo, QStringLiteral("at"));
    typeText(TxtEquipo5, QStringLiteral("b"));
    // If the two boxes shared their text, the search would be for "atb" and find no club.
    QCOMPARE(items(LstEscoge3), clubsWithB);
}

void WindowPickersTest::headToHeadExclusions() {
    auto* TxtEquipo7 = control<TextBox>("TxtEquipo7");
    auto* TxtEquipo8 = control<TextBox>("TxtEquipo8");
    auto* LstEscoge5 = control<ListBox>("LstEscoge5");
    auto* LstEscoge6 = control<ListBox>("LstEscoge6");
    QVERIFY(TxtEquipo7 && TxtEquipo8 && LstEscoge5 && LstEscoge6);

    // The second club is picked first, so the exclusion is tested in both directions: here betis
    // must be missing from the first picker's list.
    typeText(TxtEquipo8, QStringLiteral("b"));
    QVERIFY(clickItem(LstEscoge6, QStringLiteral("betis")));
    typeText(TxtEquipo7, QStringLiteral("b"));
    QCOMPARE(items(LstEscoge5), (QStringList{"Barcelona", "Burgos"}));

    QVERIFY(clickItem(LstEscoge5, QStringLiteral("Burgos")));
    // Taking the letter out and typing it again runs the second picker's search anew, now that
    // Burgos is picked in the first.
    pressKey(TxtEquipo8, Qt::Key_Backspace);
    typeText(TxtEquipo8, QStringLiteral("b"));
    // Burgos is gone because the other picker holds it, while betis, this picker's own pick, stays
    // listed.
    QCOMPARE(items(LstEscoge6), (QStringList{"Barcelona", "betis"}));
}

void WindowPickersTest::playerListedOnce() {
    auto* TxtJug7 = control<TextBox>("TxtJug7");
    auto* LstJug7 = control<ListBox>("LstJug7");
    QVERIFY(TxtJug7 && LstJug7);
    typeText(TxtJug7, QStringLiteral("z"));
    // Zarra was added before Zamora, so the list is in name order, and the three Zarra rows come
    // down to one.
    QCOMPARE(items(LstJug7), (QStringList{"Zamora", "Zarra"}));
    typeText(TxtJug7, QStringLiteral("ar"));
    QCOMPARE(items(LstJug7), QStringList{QStringLiteral("Zarra")});
}

// One row per "Ok" button. The pick list must stand first in "lists", because okResets() searches
// again at its end and looks only at lists.first().
void WindowPickersTest::okResets_data() {
    QTest::addColumn<QByteArray>("ok");
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QList<QByteArray>>("lists");     // the pick list first
    QTest::addColumn<QList<QByteArray>>("dropDowns"); // emptied, list and text
    // Buttons that must be disabled once "Ok" has been clicked. The column is empty where a row
    // has none to check.
    QTest::addColumn<QList<QByteArray>>("disabled");

    QTest::newRow("CmdOK") << QByteArray("CmdOK") << QByteArray("TxtEquipo")
                           << QList<QByteArray>{"LstEscoge",  "LstJorn1",      "LstLocal1",
                                                "LstGcasa1",  "LstGfuera1",    "LstVisitante1",
                                                "LstJorn2",   "LstLocal2",     "LstGcasa2",
                                                "LstGfuera2", "LstVisitante2", "LstNombre",
                                                "LstEstadio", "LstEstad2"}
                           << QList<QByteArray>{"Combo2"} << QList<QByteArray>();
    QTest::newRow("CmdOK3") << QByteArray("CmdOK3") << QByteArray("TxtEquipo5")
                            << QList<QByteArray>{"LstEscoge3", "List4", "List5", "List6",
                                                 "List7",      "List8", "List9"}
                            << QList<QByteArray>() << QList<QByteArray>();
    QTest::newRow("CmdOK2") << QByteArray("CmdOK2") << QByteArray("TxtEquipo4")
                            << QList<QByteArray>{"LstEscoge2", "LstJug41", "LstGol41",
                                                 "LstJug42",   "LstGol42", "LstJug43",
                                                 "LstGol43",   "LstJug44", "LstGol44"}
                            << QList<QByteArray>{"CmbTemp4"} << QList<QByteArray>();
    QTest::newRow("CmdOK4") << QByteArray("CmdOK4") << QByteArray("TxtEquipo6")
                            << QList<QByteArray>{"LstEscoge4"} << QList<QByteArray>{"CmbTemp5"}
                            << QList<QByteArray>{"CmdTodo"};
    QTest::newRow("CmdOK5") << QByteArray("CmdOK5") << QByteArray("TxtEquipo7")
                            << QList<QByteArray>{"LstEscoge5"} << QList<QByteArray>()
                            << QList<QByteArray>{"CmdGenerar", "CmdInvertir"};
    // Both head-to-head pickers name the same two buttons: clearing either club must leave them
    // disabled.
    QTest::newRow("CmdOK6") << QByteArray("CmdOK6") << QByteArray("TxtEquipo8")
                            << QList<QByteArray>{"LstEscoge6"} << QList<QByteArray>()
                            << QList<QByteArray>{"CmdGenerar", "CmdInvertir"};
    // LstJug7 goes in first as the pick list. The loop adds List10 to List21, twelve names, and
    // with the last two the row checks 4 + 12 + 2 = 18 lists.
    QList<QByteArray> careerLists{"LstJug7", "List1", "List2", "List3"};
    for (int list = 10; list <= 21; ++list)
        careerLists.append("List" + QByteArray::number(list));
    careerLists.append({"LstNJug", "LstAJug"});
    // This button is spelled with a small k, "CmdOk7", unlike the other six.
    QTest::newRow("CmdOk7") << QByteArray("CmdOk7") << QByteArray("TxtJug7") << careerLists
                            << QList<QByteArray>() << QList<QByteArray>();
}

void WindowPickersTest::okResets() {
    QFETCH(QByteArray, ok);
    QFETCH(QByteArray, box);
    QFETCH(QList<QByteArray>, lists);
    QFETCH(QList<QByteArray>, dropDowns);
    QFETCH(QList<QByteArray>, disabled);

    auto* textBox = control<TextBox>(box.constData());
    QVERIFY(textBox);
    // A letter that finds something in all seven pickers: three clubs in the club boxes and Bata
    // in the player box.
    typeText(textBox, QStringLiteral("b"));
    // Whatever a pick showed: every list of the row holds something before "Ok".
    for (const QByteArray& name : lists) {
        auto* list = control<ListBox>(name.constData());
        QVERIFY(list);
        // A filler row takes the place of a real pick, so that the empty lists checked below must
        // be the work of "Ok".
        list->addItem(QStringLiteral("shown"));
    }
    for (const QByteArray& name : dropDowns) {
        auto* dropDown = control<DropDown>(name.constData());
        QVERIFY(dropDown);
        dropDown->addItem(QStringLiteral("1950"));
        // The text is set as well as the item, because the check after "Ok" wants both gone.
        dropDown->setText(QStringLiteral("1950"));
    }

    auto* button = control<QPushButton>(ok.constData());
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Ok"));
    clickButton(button);

    QCOMPARE(textBox->text(), QString());
    QVERIFY(textBox->hasFocus());
    // The control's name is passed as the message, since a failure inside the loop would not
    // otherwise tell which list kept its rows.
    for (const QByteArray& name : lists)
        QVERIFY2(control<ListBox>(name.constData())->count() == 0, name.constData());
    for (const QByteArray& name : dropDowns) {
        const auto* dropDown = control<DropDown>(name.constData());
        QVERIFY2(dropDown->count() == 0 && dropDown->text().isEmpty(), name.constData());
    }
    for (const QByteArray& name : disabled)
        QVERIFY2(!control<QPushButton>(name.constData())->isEnabled(), name.constData());

    // The pick starts again from the box alone.
    typeText(textBox, QStringLiteral("b"));
    // If the first "b" had survived in the search, the text would be "bb" and the list would stay
    // empty.
    QCOMPARE(items(control<ListBox>(lists.first().constData())).isEmpty(), false);
}

QTEST_MAIN(WindowPickersTest)
#include "WindowPickersTest.moc"
