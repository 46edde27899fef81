// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TypeAheadPicker.h"

#include "core/PickerSearch.h"
#include "core/WindowState.h"
#include "tests/support/LeagueFixture.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QVBoxLayout>

// A club picker as a user works it: every edit of the box refills the list with the clubs
// that begin with what the box shows.
class TypeAheadPickerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void typing_data();
    void typing();
    void pasteAndCutRefill();
    void textFromCodeRefillsNothing();
    void resetEmptiesBoxAndList();
    void downArrowMovesIntoList();

private:
    LeagueFixture m_fixture;
    std::unique_ptr<WindowState> m_state;
    std::unique_ptr<QWidget> m_page;
    // The page is the parent of the box and the list and deletes them with itself, so these
    // pointers are valid only between init() and cleanup().
    TextBox* m_box = nullptr;
    ListBox* m_list = nullptr;
    TypeAheadPicker* m_picker = nullptr;
};

void TypeAheadPickerTest::initTestCase() {
    // The clubs are added neither by name nor by key, and "betis" is in lower case, so the
    // expected lists show an order by name that ignores case.
    m_fixture.addClub(3, "Burgos");
    m_fixture.addClub(1, "Athletic");
    m_fixture.addClub(7, "betis");
    m_fixture.addClub(2, "Barcelona");
    m_fixture.addClub(9, "L'Hospitalet");
    // Assigns and tests in one step: a league that does not open ends the run here. All tests then
    // search this one state.
    QVERIFY(m_state = m_fixture.open());
}

void TypeAheadPickerTest::init() {
    m_page = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(m_page.get());
    m_box = new TextBox(m_page.get());
    m_list = new ListBox(m_page.get());
    layout->addWidget(m_box);
    layout->addWidget(m_list);
    // The search reads m_state through this at each refill, so the state must be open before the
    // first key is typed.
    m_picker = new TypeAheadPicker(m_box, m_list, [this](const QString& typed) {
        return PickerSearch::clubs(m_state->Equipos, typed);
    });
    m_page->show();
    m_page->activateWindow();
    // Key clicks and the hasFocus() checks depend on an active window, so the test waits for it
    // before giving the box the focus.
    QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
    m_box->setFocus();
}

void TypeAheadPickerTest::cleanup() {
    m_page.reset();
}

void TypeAheadPickerTest::typing_data() {
    QTest::addColumn<QString>("keys"); // '<' stands for Backspace
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("names");

    const QStringList allB{"Barcelona", "betis", "Burgos"};
    QTest::newRow("b") << "b"
                       << "b" << allB;
    QTest::newRow("B") << "B"
                       << "B" << allB;
    QTest::newRow("bu") << "bu"
                        << "bu" << QStringList{"Burgos"};
    // The list goes from three clubs at "b" to one at "bu", and Backspace must bring the three
    // back.
    QTest::newRow("Backspace refills") << "bu<"
                                       << "b" << allB;
    QTest::newRow("letter, Backspace, letter") << "b<b"
                                               << "b" << allB;
    // An empty box lists no club at all, although every name begins with an empty text.
    QTest::newRow("Backspace to empty") << "b<"
                                        << "" << QStringList();
    QTest::newRow("no match, then Backspace") << "bx<"
                                              << "b" << allB;
    // The apostrophe has to reach the search as an ordinary character of the name.
    QTest::newRow("quote") << "l'"
                           << "l'" << QStringList{"L'Hospitalet"};
}

void TypeAheadPickerTest::typing() {
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QStringList, names);
    // Keys are sent one by one, so each is an edit of its own and the list passes through every
    // state in between.
    for (const QChar key : keys) {
        if (key == u'<')
            QTest::keyClick(m_box, Qt::Key_Backspace);
        else
            QTest::keyClicks(m_box, QString(key));
    }
    QCOMPARE(m_box->text(), shown);
    QCOMPARE(m_list->items(), names);
}

void TypeAheadPickerTest::pasteAndCutRefill() {
    QGuiApplication::clipboard()->setText(QStringLiteral("Ba"));
    QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_box->text(), QStringLiteral("Ba"));
    QCOMPARE(m_list->items(), QStringList{QStringLiteral("Barcelona")});

    // Deleting the first letter of "Ba" leaves "a", which Athletic begins with and Barcelona does
    // not.
    QTest::keyClick(m_box, Qt::Key_Home);
    QTest::keyClick(m_box, Qt::Key_Delete);
    QCOMPARE(m_list->items(), QStringList{QStringLiteral("Athletic")});

    QTest::keyClick(m_box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_box, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(m_box->text(), QString());
    QCOMPARE(m_list->count(), 0);
}

void TypeAheadPickerTest::textFromCodeRefillsNothing() {
    QTest::keyClicks(m_box, QStringLiteral("b"));
    m_box->setText(QStringLiteral("Burgos"));
    // The three clubs found for "b" are still there. A refill for "Burgos" would have left one.
    QCOMPARE(m_list->count(), 3);
}

void TypeAheadPickerTest::resetEmptiesBoxAndList() {
    QTest::keyClicks(m_box, QStringLiteral("b"));
    // The focus is moved away first, so the hasFocus() check below proves that reset() brings it
    // back to the box.
    m_list->setFocus();
    m_picker->reset();
    QCOMPARE(m_box->text(), QString());
    QCOMPARE(m_list->count(), 0);
    QVERIFY(m_box->hasFocus());
    // A fresh start: the next key searches for itself alone.
    QTest::keyClicks(m_box, QStringLiteral("a"));
    // With the old "b" still in the search, the text would be "ba" and the list would show
    // Barcelona.
    QCOMPARE(m_list->items(), QStringList{QStringLiteral("Athletic")});
}

void TypeAheadPickerTest::downArrowMovesIntoList() {
    // With an empty list the arrow must leave the focus in the box. Once "b" has filled it, the
    // same key moves the focus.
    QTest::keyClick(m_box, Qt::Key_Down);
    QVERIFY(m_box->hasFocus()); // nothing to move into yet
    QTest::keyClicks(m_box, QStringLiteral("b"));
    QTest::keyClick(m_box, Qt::Key_Down);
    QVERIFY(m_list->hasFocus());
}

QTEST_MAIN(TypeAheadPickerTest)
#include "TypeAheadPickerTest.moc"
