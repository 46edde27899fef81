// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ColumnTable.h"

#include "ui/ListBox.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QHelpEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <memory>

// Three column lists linked as one table, on a plain widget.
class ColumnTableTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void markFollowsTheRow_data();
    void markFollowsTheRow();
    void clearingDropsTheMark();
    void onlyOneGroupIsMarked_data();
    void onlyOneGroupIsMarked();
    void scrollTogether();
    void tabStops_data();
    void tabStops();
    void enterOrSpaceActsAsClick_data();
    void enterOrSpaceActsAsClick();
    void tooltipOnlyWhenTheTextDoesNotFit();

private:
    void show();

    // Owns the three lists as Qt children. The pointers in m_lists own nothing, so they are valid
    // only while the page lives.
    std::unique_ptr<QWidget> m_page;
    std::vector<ListBox*> m_lists;
};

// Qt Test calls this before each test function and again before each of its data rows, so every
// run starts with new lists that have no selection, mark or scroll offset. The lists are linked
// after they are filled.
void ColumnTableTest::init() {
    m_page = std::make_unique<QWidget>();
    m_lists.clear();
    for (int i = 0; i < 3; ++i) {
        auto* list = new ListBox(m_page.get());
        // The left edge is i * 1500 and the width 1500, so the columns start at 0, 1500 and 3000
        // and touch without overlapping.
        Twips::place(list, {i * 1500, 0, 1500, 3000});
        // A hundred rows are more than the height holds, which gives scrollTogether a range to
        // scroll in. The text names list and row, so "1-6" can only come from row 6 of list 1.
        for (int row = 0; row < 100; ++row)
            list->addItem(QStringLiteral("%1-%2").arg(i).arg(row));
        m_lists.push_back(list);
    }
    ColumnTable::link(m_lists);
}

// Deleting the page deletes the lists too. The pointers left in m_lists are stale until the next
// init clears them, so nothing may use them in between.
void ColumnTableTest::cleanup() {
    m_page.reset();
}

// Kept out of init so that a test can prepare its lists first: tabStops connects its handler and
// the tooltip test changes a text before calling this. A QVERIFY that fails here returns from this
// helper only, not from the test that called it.
void ColumnTableTest::show() {
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

// The "list" column is the index in m_lists of the list the user acts on. Each way of choosing has
// to end on row 3, because the test compares with that number.
void ColumnTableTest::markFollowsTheRow_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("list");
    QTest::newRow("click in the first list") << "click" << 0;
    QTest::newRow("click in the last list") << "click" << 2;
    QTest::newRow("arrow keys in the middle list") << "keys" << 1;
    QTest::newRow("selected from code") << "code" << 1;
}

void ColumnTableTest::markFollowsTheRow() {
    QFETCH(QString, how);
    QFETCH(int, list);
    show();
    ListBox* source = m_lists[list];
    // A QSignalSpy can be neither copied nor moved, so the vector holds pointers. The spies are in
    // the order of m_lists, which lets one index serve both below.
    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    for (ListBox* each : m_lists)
        clicks.push_back(std::make_unique<QSignalSpy>(each, &ListBox::clicked));

    // visualRect gives viewport coordinates, so the click goes to the viewport and not to the list
    // itself.
    if (how == u"click") {
        QTest::mouseClick(source->viewport(), Qt::LeftButton, Qt::NoModifier,
                          source->visualRect(source->itemIndex(3)).center());
    } else if (how == u"keys") {
        source->setFocus();
        // A known start makes the three Down presses go 0, 1, 2, 3.
        source->setCurrentRow(0);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(source, Qt::Key_Down);
    } else {
        source->selectItem(3);
    }

    for (std::size_t i = 0; i < m_lists.size(); ++i) {
        QCOMPARE(m_lists[i]->markedRow(), 3);
        if (m_lists[i] == source)
            continue;
        // Only drawn: no other list has a selection, and no other list's handler ran.
        QCOMPARE(m_lists[i]->text(), QString());
        QCOMPARE(clicks[i]->count(), 0);
    }
    QCOMPARE(source->text(), QStringLiteral("%1-3").arg(list));

    // Back on a row that is already current in its list: the mark comes back to it.
    QTest::mouseClick(m_lists[0]->viewport(), Qt::LeftButton, Qt::NoModifier,
                      m_lists[0]->visualRect(m_lists[0]->itemIndex(5)).center());
    // The click needs row 3 inside the viewport, or its rectangle would lie outside. When the
    // source is list 0, the click on row 5 has moved its own current row; the case of a row that
    // is still current therefore comes from the data rows with list 1 or 2.
    source->scrollTo(source->itemIndex(3));
    QTest::mouseClick(source->viewport(), Qt::LeftButton, Qt::NoModifier,
                      source->visualRect(source->itemIndex(3)).center());
    for (ListBox* each : m_lists)
        QCOMPARE(each->markedRow(), 3);
}

// The lists are emptied one after the other, so for a while they differ in length. Each gets one
// new item, so row 4 no longer exists, and -1 is the value for no mark. The page need not be shown
// for this.
void ColumnTableTest::clearingDropsTheMark() {
    m_lists[1]->selectItem(4);
    for (ListBox* list : m_lists) {
        list->clear();
        list->addItem(QStringLiteral("again"));
    }
    for (ListBox* list : m_lists)
        QCOMPARE(list->markedRow(), -1);
}

void ColumnTableTest::onlyOneGroupIsMarked_data() {
    QTest::addColumn<bool>("keyboard");
    QTest::newRow("click") << false;
    QTest::newRow("Tab and arrow keys") << true;
}

// A table in three groups of two lists: the row the user is on is marked in its group only,
// and no other group keeps a selected or marked row.
void ColumnTableTest::onlyOneGroupIsMarked() {
    QFETCH(bool, keyboard);
    QWidget page;
    // These lists are separate from the ones init made. They are children of the local page, which
    // deletes them when the test returns.
    std::vector<std::vector<ListBox*>> groups(3);
    for (int g = 0; g < 3; ++g) {
        for (int c = 0; c < 2; ++c) {
            auto* list = new ListBox(&page);
            // The column number across the page is 2 * g + c: the second list of group 1 is column
            // 3 and starts at 3000.
            Twips::place(list, {(2 * g + c) * 1000, 0, 1000, 3000});
            for (int row = 0; row < 10; ++row)
                list->addItem(QString::number(row));
            groups[g].push_back(list);
        }
    }
    ColumnTable::linkGroups(groups);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    for (int g = 0; g < 3; ++g) {
        ListBox* list = groups[g][0];
        if (keyboard) {
            // An item view that gets the focus without a current row makes its first row current,
            // so a single Down ends on row 1.
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Down);
        } else {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              list->visualRect(list->itemIndex(g + 2)).center());
        }
        // Clicks use another row in each group (2, 3 and 4), so a mark copied from one group to
        // another would show up as a wrong number.
        const int row = keyboard ? 1 : g + 2;
        // Every group is looked at after every step. At g = 1, for example, group 0 must have lost
        // the mark on row 2 that it got one step earlier.
        for (int other = 0; other < 3; ++other) {
            for (ListBox* each : groups[other]) {
                QCOMPARE(each->markedRow(), other == g ? row : -1);
                if (other != g)
                    QVERIFY(!each->selectionModel()->hasSelection());
            }
        }
    }
}

void ColumnTableTest::scrollTogether() {
    show();
    m_lists[0]->verticalScrollBar()->setValue(40);
    for (ListBox* list : m_lists)
        QCOMPARE(list->verticalScrollBar()->value(), 40);
    // Walking the rows of one list with the keyboard scrolls the others with it.
    m_lists[1]->setFocus();
    QTest::keyClick(m_lists[1], Qt::Key_End);
    // End goes to row 99. The check against 40 proves that the key scrolled at all; without it,
    // the comparison below would also hold if every list had stayed at 40.
    const int bottom = m_lists[1]->verticalScrollBar()->value();
    QVERIFY(bottom > 40);
    for (ListBox* list : m_lists)
        QCOMPARE(list->verticalScrollBar()->value(), bottom);
    // Only the last list shows a scroll bar, so rows stay on one line.
    QVERIFY(!m_lists[0]->verticalScrollBar()->isVisible());
    QVERIFY(!m_lists[1]->verticalScrollBar()->isVisible());
    QVERIFY(m_lists[2]->verticalScrollBar()->isVisible());
    // A horizontal bar takes height from the viewport of its list, which would then show fewer
    // rows than its neighbours.
    for (ListBox* list : m_lists)
        QVERIFY(!list->horizontalScrollBar()->isVisible());
}

void ColumnTableTest::tabStops_data() {
    QTest::addColumn<int>("handler");
    QTest::addColumn<QList<bool>>("stops");
    // A handler of -1 connects nothing. The entries of "stops" follow the order of the lists.
    QTest::newRow("no handler: the first list") << -1 << QList<bool>{true, false, false};
    QTest::newRow("the list with the handler") << 1 << QList<bool>{false, true, false};
}

void ColumnTableTest::tabStops() {
    QFETCH(int, handler);
    QFETCH(QList<bool>, stops);
    // The empty lambda is enough, as the test needs a connection to clicked and not an effect. It
    // is made before the page is shown.
    if (handler >= 0)
        connect(m_lists[handler], &ListBox::clicked, this, [] {});
    show();
    // The policy is a set of flags, so the Tab bit is masked out and turned into a bool before it
    // is compared.
    for (std::size_t i = 0; i < m_lists.size(); ++i)
        QCOMPARE(bool(m_lists[i]->focusPolicy() & Qt::TabFocus), stops[int(i)]);
}

void ColumnTableTest::enterOrSpaceActsAsClick_data() {
    QTest::addColumn<int>("key");
    // Return is the key of the main keyboard and Enter the one of the keypad; Qt gives them
    // different codes, so both need a row.
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void ColumnTableTest::enterOrSpaceActsAsClick() {
    QFETCH(int, key);
    show();
    ListBox* list = m_lists[1];
    QSignalSpy clicks(list, &ListBox::clicked);
    list->setFocus();
    // NoUpdate moves the current row without selecting it, so text() is still empty. The selection
    // checked at the end must then come from the key press.
    list->selectionModel()->setCurrentIndex(list->itemIndex(6), QItemSelectionModel::NoUpdate);
    QCOMPARE(list->text(), QString());
    QTest::keyClick(list, Qt::Key(key));
    QCOMPARE(clicks.count(), 1);
    // The handler reads the item as after a click on it.
    QCOMPARE(list->text(), QStringLiteral("1-6"));
}

void ColumnTableTest::tooltipOnlyWhenTheTextDoesNotFit() {
    ListBox* list = m_lists[0];
    const QString longName = QStringLiteral("Real Sociedad Deportiva de Fútbol Club de Montealto");
    list->setItemText(0, longName);
    show();
    // Sends the tooltip event straight to the viewport, so no hover delay has to pass. It returns
    // the text of whatever tooltip is visible afterwards, or an empty string.
    const auto hover = [list](int row) {
        const QPoint at = list->visualRect(list->itemIndex(row)).center();
        QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // The short text, "0-1", goes first, while no tooltip is up. In the other order the tip of row
    // 0 could still be visible and be taken for one of row 1.
    QCOMPARE(hover(1), QString());
    QCOMPARE(hover(0), longName);
}

QTEST_MAIN(ColumnTableTest)
#include "ColumnTableTest.moc"
