// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/SessionTestBase.h"

#include "ui/DropDown.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Letters names are made of, upper and lower case, a blank and the Spanish ones.
const QString typedLetters = QStringLiteral("aeioulnrstmcdbgpvAEIOULRSMCDBGPV áéíóúñÑ0123456789");

// Visibility is asked relative to the tab page, so a control counts even while its page is not the
// one shown. The list is a snapshot: a control may become disabled after it was taken.
template <class T> QList<T*> usable(QWidget* tab) {
    QList<T*> found;
    for (T* control : tab->findChildren<T*>()) {
        if (control->isVisibleTo(tab) && control->isEnabled())
            found.append(control);
    }
    return found;
}

// Null when there is nothing to choose from, which lets randomAction fall through to a tab click.
template <class T> T* pick(QRandomGenerator& random, const QList<T*>& controls) {
    return controls.isEmpty() ? nullptr : controls[random.bounded(controls.size())];
}

} // namespace

// Null when there is no window or no tab control in it; the two public entry points check this
// before they act.
QTabWidget* SessionTestBase::tabs() const {
    return window() ? window()->findChild<QTabWidget*>(QStringLiteral("SSTab1")) : nullptr;
}

// Needs an existing tab control, so call it only after tabs() has returned one.
void SessionTestBase::clickTab(int index) {
    QTabBar* bar = tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

// Emptied with Ctrl+A and Backspace, then typed: each key an edit of the user.
void SessionTestBase::replaceText(QWidget* box, const QString& text) {
    showTabOf(box);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    typeKeys(box, text);
}

// QTest's key clicks know ASCII only; other characters come as keys with their text alone.
void SessionTestBase::typeKeys(QWidget* box, const QString& text) {
    for (const QChar c : text) {
        // Covers "!" to "~". A blank and letters such as "ñ" take the path below.
        if (c.unicode() > 0x20 && c.unicode() < 0x7F) {
            QTest::keyClick(box, c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, c == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_unknown,
                        Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, press.key(), Qt::NoModifier, QString(c));
        // sendEvent delivers at once and does not take ownership, so events on the stack are fine.
        QCoreApplication::sendEvent(box, &press);
        QCoreApplication::sendEvent(box, &release);
    }
}

int SessionTestBase::workEveryControl(const QStringList& typed) {
    QTabWidget* tabControl = tabs();
    if (!tabControl)
        return 0;
    int actions = 0;
    for (int tab = 0; tab < tabControl->count(); ++tab) {
        clickTab(tab);
        ++actions;
        QWidget* page = tabControl->widget(tab);
        for (TextBox* box : usable<TextBox>(page)) {
            for (const QString& text : typed) {
                replaceText(box, text);
                ++actions;
                // Typing may have filled the page's list, so its first item is clicked after each
                // text, before the next text replaces the contents. If the click leads to another
                // tab, replaceText brings the box's tab back.
                if (auto* list = page->findChild<ListBox*>(); list && list->count() > 0)
                    actions += clickItem(list, 0) ? 1 : 0;
            }
            showTabOf(box);
            QTest::mouseClick(box, Qt::LeftButton);
            ++actions;
        }
        for (DropDown* dropDown : usable<DropDown>(page)) {
            if (dropDown->isEditable()) {
                for (const QString& text : typed) {
                    replaceText(dropDown->lineEdit(), text);
                    ++actions;
                }
            }
            // The ends of the drop-down as it stands now. When it is empty the second index is -1
            // and is skipped; a single item is picked twice.
            for (const int index : {0, dropDown->count() - 1}) {
                if (index >= 0 && pickItem(dropDown, dropDown->itemText(index)))
                    ++actions;
            }
        }
        for (ListBox* list : usable<ListBox>(page)) {
            // The rows are fixed before the first click: three items give 0, 1, 2 and two items
            // give 0, 1, 1. Only clicks that succeed are counted.
            for (const int row : {0, 1, list->count() - 1}) {
                // A click may jump to another tab; the list is worked from its own.
                showTabOf(list);
                if (row >= 0 && clickItem(list, row))
                    ++actions;
            }
        }
        for (QPushButton* button : usable<QPushButton>(page)) {
            showTabOf(button);
            // Checked again because an earlier button's click may have disabled this one since the
            // list was made.
            if (button->isEnabled()) {
                clickButton(button);
                ++actions;
            }
        }
    }
    return actions;
}

void SessionTestBase::randomAction(QRandomGenerator& random) {
    QTabWidget* tabControl = tabs();
    if (!tabControl)
        return;
    QWidget* page = tabControl->currentWidget();
    // Out of 100 draws, 25 go to text boxes, 30 to lists, 20 to drop-downs, 13 to buttons and 12
    // straight to tabs. A kind that finds no control or fails to act ends in a tab click too, so
    // an action is still performed.
    const int kind = random.bounded(100);
    if (kind < 25) {
        if (TextBox* box = pick(random, usable<TextBox>(page))) {
            // Keeps texts short: from three characters on a key is erased, and below that one time
            // in four. A box with two characters can grow to three, and its next turn then erases.
            if (box->text().size() >= 3 || random.bounded(4) == 0) {
                // Recorded before the key is sent, here and in the other branches, so that a
                // failure during the action can name it.
                m_lastAction = QStringLiteral("erase in %1").arg(box->objectName());
                pressKey(box, Qt::Key_Backspace);
            } else {
                const QChar letter = typedLetters[random.bounded(typedLetters.size())];
                m_lastAction = QStringLiteral("type %1 in %2").arg(letter).arg(box->objectName());
                showTabOf(box);
                box->setFocus();
                // The cursor goes to the end so that the letter is appended, wherever an earlier
                // click left it.
                box->setCursorPosition(static_cast<int>(box->text().size()));
                typeKeys(box, QString(letter));
            }
            return;
        }
    } else if (kind < 55) {
        ListBox* list = pick(random, usable<ListBox>(page));
        if (list && list->count() > 0) {
            const int row = random.bounded(list->count());
            m_lastAction = QStringLiteral("click item %1 of %2").arg(row).arg(list->objectName());
            if (clickItem(list, row))
                return;
        }
    } else if (kind < 75) {
        DropDown* dropDown = pick(random, usable<DropDown>(page));
        if (dropDown && dropDown->count() > 0) {
            const QString item = dropDown->itemText(random.bounded(dropDown->count()));
            m_lastAction = QStringLiteral("pick %1 in %2").arg(item, dropDown->objectName());
            if (pickItem(dropDown, item))
                return;
        }
    } else if (kind < 88) {
        if (QPushButton* button = pick(random, usable<QPushButton>(page))) {
            m_lastAction = QStringLiteral("click %1").arg(button->objectName());
            clickButton(button);
            return;
        }
    }
    // Also reached after a failed attempt above, whose description is then replaced by this one.
    const int tab = random.bounded(tabControl->count());
    m_lastAction = QStringLiteral("click tab %1").arg(tab);
    clickTab(tab);
}
