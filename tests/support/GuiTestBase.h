// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/FrmPelotrix.h"

#include <QObject>
#include <QStringList>
#include <QTest>
#include <memory>

class DropDown;
class LeagueFixture;
struct LeagueLocation;
class ListBox;
class QPushButton;
class TextBox;

// Base of the window's GUI tests: builds FrmPelotrix over a fixture's folder and works its
// controls as a user does. Controls are found by objectName anywhere in the window.
// Messages of the MessageBox seam are collected in messages() instead of being shown.
class GuiTestBase : public QObject {
    Q_OBJECT
public:
    GuiTestBase();
    ~GuiTestBase() override;

protected:
    // Writes the fixture's database and builds the window over its folder, shown; the window
    // built before is closed. Fails the test (and returns nullptr) when start-up fails.
    FrmPelotrix* openWindow(const LeagueFixture& fixture);
    // The same over a folder that already holds its futbol.mdb.
    FrmPelotrix* openWindow(const QString& folder);
    // The same over a league file and its folder.
    FrmPelotrix* openWindow(const LeagueLocation& league);
    FrmPelotrix* window() const { return m_window.get(); }

    // The control of that name and kind; fails the test with the name and returns nullptr
    // when there is none. Use as `QVERIFY(list = control<ListBox>("LstEscoge"))`.
    template <class T> T* control(const char* name) const {
        T* found = m_window ? m_window->findChild<T*>(QString::fromUtf8(name)) : nullptr;
        if (!found)
            QTest::qFail(qPrintable(QStringLiteral("no control %1").arg(QString::fromUtf8(name))),
                         __FILE__, __LINE__);
        return found;
    }

    // Each acts as the user would: the control's tab is made current first.
    // Types the text key by key into the box at its end (QTest::keyClicks).
    void typeText(TextBox* box, const QString& text);
    // One key into the box, e.g. Qt::Key_Backspace.
    void pressKey(TextBox* box, Qt::Key key);
    // A mouse click on the item's rectangle; false when the list has no such item.
    [[nodiscard]] bool clickItem(ListBox* list, int row);
    [[nodiscard]] bool clickItem(ListBox* list, const QString& text);
    // Picks the item from the drop-down's list (its activated signal); false when absent.
    [[nodiscard]] bool pickItem(DropDown* dropDown, const QString& text);
    // A mouse click on the button (a disabled button ignores it).
    void clickButton(QPushButton* button);

    static QStringList items(const ListBox* list);
    static QStringList items(const DropDown* dropDown);
    // SSTab1's current tab, 0 to 7; -1 without a window.
    int currentTab() const;
    // Makes the tab holding the widget current.
    void showTabOf(QWidget* widget);

    // Texts given to MessageBox since the window was opened.
    const QStringList& messages() const { return m_messages; }

private:
    std::unique_ptr<FrmPelotrix> m_window;
    QStringList m_messages;
};
