// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/GuiTestBase.h"

#include "core/LeagueLocation.h"
#include "tests/support/LeagueFixture.h"
#include "ui/DropDown.h"
#include "ui/ListBox.h"
#include "ui/MessageBox.h"
#include "ui/TextBox.h"

#include <QAbstractItemView>
#include <QPushButton>
#include <QTabWidget>

// Drives the real window for GUI tests and keeps its messages as texts, so that no message box
// stops a test. The openWindow overloads lead from a fixture to its folder to a league location,
// and the last one builds the window and owns it. The input helpers then bring the control's tab
// to the front before they send it keys or clicks.
GuiTestBase::GuiTestBase() {
    MessageBox::setHandler(
        [this](const QString&, const QString& text) { m_messages.append(text); });
}

GuiTestBase::~GuiTestBase() {
    // The handler holds a pointer to this object, so it must not outlive it.
    MessageBox::setHandler({});
}

FrmPelotrix* GuiTestBase::openWindow(const LeagueFixture& fixture) {
    const QString written = fixture.write();
    // The earlier window is closed here as well, so that window() gives nullptr after a failure
    // and not the window of another league.
    if (!written.isEmpty()) {
        m_window.reset();
        QTest::qFail(qPrintable(written), __FILE__, __LINE__);
        return nullptr;
    }
    return openWindow(fixture.folder());
}

FrmPelotrix* GuiTestBase::openWindow(const QString& folder) {
    return openWindow(LeagueLocation::inFolder(folder));
}

FrmPelotrix* GuiTestBase::openWindow(const LeagueLocation& league) {
    // The old window goes before the new one is built, and the messages are cleared first so that
    // those given during start-up are kept.
    m_window.reset();
    m_messages.clear();
    auto window = std::make_unique<FrmPelotrix>(league);
    if (!window->startupError().isEmpty()) {
        QTest::qFail(qPrintable(window->startupError()), __FILE__, __LINE__);
        return nullptr;
    }
    // Every control is there from the start, as it is once the window has built its tabs.
    window->buildAllViews();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        QTest::qFail("the window was never shown", __FILE__, __LINE__);
        return nullptr;
    }
    // Only a window that started and was exposed is stored. After the earlier returns the local
    // pointer destroys it and window() stays null.
    m_window = std::move(window);
    return m_window.get();
}

void GuiTestBase::typeText(TextBox* box, const QString& text) {
    showTabOf(box);
    box->setFocus();
    // Keys go in at the cursor, so it is moved to the end: typing "3" into a box with "12" gives
    // "123".
    box->setCursorPosition(static_cast<int>(box->text().size()));
    QTest::keyClicks(box, text);
}

void GuiTestBase::pressKey(TextBox* box, Qt::Key key) {
    showTabOf(box);
    box->setFocus();
    QTest::keyClick(box, key);
}

bool GuiTestBase::clickItem(ListBox* list, int row) {
    const QModelIndex item = list->itemIndex(row);
    if (!item.isValid())
        return false;
    showTabOf(list);
    // The click uses viewport coordinates, so the item has to be scrolled into view before its
    // rectangle is taken.
    list->scrollTo(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(item).center());
    return true;
}

bool GuiTestBase::clickItem(ListBox* list, const QString& text) {
    // The text must match exactly, case included. Of several equal items the first is clicked.
    const int row = static_cast<int>(items(list).indexOf(text));
    return row >= 0 && clickItem(list, row);
}

bool GuiTestBase::pickItem(DropDown* dropDown, const QString& text) {
    const int index = dropDown->findText(text, Qt::MatchExactly);
    if (index < 0)
        return false;
    showTabOf(dropDown);
    // Opens the list and chooses the item with the keyboard, as a user can.
    dropDown->showPopup();
    QAbstractItemView* popup = dropDown->view();
    // Return chooses the list's current item, so that is set first.
    popup->setCurrentIndex(dropDown->model()->index(index, 0));
    QTest::keyClick(popup, Qt::Key_Return);
    return true;
}

void GuiTestBase::clickButton(QPushButton* button) {
    showTabOf(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

QStringList GuiTestBase::items(const ListBox* list) {
    return list->items();
}

QStringList GuiTestBase::items(const DropDown* dropDown) {
    return dropDown->items();
}

int GuiTestBase::currentTab() const {
    const auto* tabs =
        m_window ? m_window->findChild<QTabWidget*>(QStringLiteral("SSTab1")) : nullptr;
    return tabs ? tabs->currentIndex() : -1;
}

void GuiTestBase::showTabOf(QWidget* widget) {
    auto* tabs = m_window ? m_window->findChild<QTabWidget*>(QStringLiteral("SSTab1")) : nullptr;
    if (!tabs)
        return;
    // A widget that lies in none of the tabs leaves the current tab as it is.
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->isAncestorOf(widget)) {
            tabs->setCurrentIndex(i);
            return;
        }
    }
}
