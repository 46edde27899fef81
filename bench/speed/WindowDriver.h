// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QModelIndex>
#include <QPointer>
#include <QString>

class DropDown;
class FrmPelotrix;
class ListBox;
class QPushButton;
class QWidget;
class TextBox;

// Works the window's controls as a user does, each on its own tab: real mouse clicks on list
// items and buttons, picks from a drop-down's open list, keys typed into text boxes.
// A control or item that is not there ends the benchmark with its name.
class WindowDriver {
public:
    explicit WindowDriver(FrmPelotrix& window);

    ListBox* list(const char* name) const;
    DropDown* dropDown(const char* name) const;
    TextBox* textBox(const char* name) const;
    QPushButton* button(const char* name) const;

    void type(const char* box, const QString& text);
    void click(const char* list, const QString& item);
    // A click on the check box of a list's item.
    void toggle(const char* list, const QString& item);
    void pick(const char* dropDown, const QString& item);
    void press(const char* button);
    // Makes the tab of the control current, as the user's first click on the tab does.
    void showTabOf(const char* control);
    // Escape on a pop-up list, if it is open.
    void closeList(const char* name);
    // On the offscreen platform the first drop-down list that opens takes the window's
    // activation for good, and the whole window is painted again as inactive. A whole run
    // pays for that in its first case alone; a run of one case would in its first click. A
    // list of the driver's own opens and closes first, so that every case finds the window
    // as a whole run does: inactive, where a focus that moves paints no frame.
    void deactivateAsAFirstListDoes();

private:
    template <class T> T* control(const char* name) const;
    // The row of the item with that text, scrolled into view.
    QModelIndex item(ListBox* list, const char* name, const QString& text);
    void showTabOf(QWidget* widget);

    FrmPelotrix& m_window;
    QHash<QString, QPointer<QObject>> m_named; // by a name one object alone bears
};
