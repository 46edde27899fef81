// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/speed/WindowDriver.h"

#include "app/FrmPelotrix.h"
#include "ui/DropDown.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTest>
#include <cstdio>
#include <cstdlib>

namespace {

// Works the program's window as a user would, with simulated keys and clicks on controls found by
// object name. An action looks up its control, brings the tab page that holds it to the front, and
// only then sends the input, because positions and focus depend on the control being shown. A
// control or item that cannot be found ends the process here, so a benchmark cannot go on timing
// an action that did nothing.
[[noreturn]] void missing(const QString& what) {
    std::fprintf(stderr, "benchmark: %s is not in the window\n", qPrintable(what));
    std::exit(1);
}

} // namespace

WindowDriver::WindowDriver(FrmPelotrix& window)
    : m_window(window) {
    // The window's controls found by their names before any click: a search of the whole
    // window's widgets, the driver's own work, had been timed as the program's, at each click
    // (some 0.2M instructions) and then at a view's first (1.7M for Trayectoria's list). A name
    // that more than one object bears is searched for as before.
    QHash<QString, int> bearers;
    // Only the first bearer of a name is stored while all are counted. A name seen three times is
    // entered once, reaches a count of 3 and is taken out again below.
    for (QObject* each : window.findChildren<QObject*>()) {
        const QString name = each->objectName();
        if (!name.isEmpty() && ++bearers[name] == 1)
            m_named.insert(name, each);
    }
    for (auto bearer = bearers.cbegin(); bearer != bearers.cend(); ++bearer) {
        if (bearer.value() > 1)
            m_named.remove(bearer.key());
    }
}

// The stored object serves only if it is a T. Otherwise the window is searched by name and type,
// which also finds controls created after the constructor ran and tells apart objects that share a
// name. It never returns null.
template <class T> T* WindowDriver::control(const char* name) const {
    const QString text = QString::fromUtf8(name);
    T* found = qobject_cast<T*>(m_named.value(text).data());
    if (!found)
        found = m_window.findChild<T*>(text);
    if (!found)
        missing(QString::fromUtf8(name));
    return found;
}

ListBox* WindowDriver::list(const char* name) const {
    return control<ListBox>(name);
}

DropDown* WindowDriver::dropDown(const char* name) const {
    return control<DropDown>(name);
}

TextBox* WindowDriver::textBox(const char* name) const {
    return control<TextBox>(name);
}

QPushButton* WindowDriver::button(const char* name) const {
    return control<QPushButton>(name);
}

// Adds to what the box holds: the cursor is put at the end first, so "drid" typed into "Ma" gives
// "Madrid".
void WindowDriver::type(const char* name, const QString& text) {
    TextBox* box = textBox(name);
    showTabOf(box);
    box->setFocus();
    box->setCursorPosition(static_cast<int>(box->text().size()));
    // Key by key with the character as the key's text, so accents and "ñ" type too.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

// An absent text has position -1, and the index is checked before use. Of equal texts the first is
// taken. The item is scrolled into view because callers click at its visualRect(), which must lie
// inside the viewport.
QModelIndex WindowDriver::item(ListBox* box, const char* name, const QString& text) {
    const QModelIndex found = box->itemIndex(static_cast<int>(box->items().indexOf(text)));
    if (!found.isValid())
        missing(QStringLiteral("%1 in %2").arg(text, QString::fromUtf8(name)));
    showTabOf(box);
    box->scrollTo(found);
    return found;
}

void WindowDriver::click(const char* name, const QString& text) {
    ListBox* box = list(name);
    const QModelIndex found = item(box, name, text);
    // The viewport receives the mouse events of an item view, and visualRect() is in its
    // coordinates.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier,
                      box->visualRect(found).center());
}

void WindowDriver::toggle(const char* name, const QString& text) {
    ListBox* box = list(name);
    const QModelIndex found = item(box, name, text);
    // Where the style draws the item's check box.
    QStyleOptionViewItem option;
    option.initFrom(box->viewport());
    option.rect = box->visualRect(found);
    // The style reserves room for the check box only when told there is one; the text and its flag
    // complete the layout it computes.
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = text;
    const QRect indicator =
        box->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, box);
    // The state is compared across the click, so a click that misses the check box ends the run
    // instead of passing unnoticed.
    const bool before = box->isChecked(found.row());
    QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, indicator.center());
    if (box->isChecked(found.row()) == before)
        missing(QStringLiteral("the check box of %1 in %2").arg(text, QString::fromUtf8(name)));
}

// Chooses through the open list, with the row made current and Return pressed, so the time of
// opening and closing it is included.
void WindowDriver::pick(const char* name, const QString& text) {
    DropDown* box = dropDown(name);
    const int index = box->findText(text, Qt::MatchExactly);
    if (index < 0)
        missing(QStringLiteral("%1 in %2").arg(text, QString::fromUtf8(name)));
    showTabOf(box);
    box->showPopup();
    box->view()->setCurrentIndex(box->model()->index(index, 0));
    QTest::keyClick(box->view(), Qt::Key_Return);
}

// The box needs an item, even a blank one, since Qt opens no list for an empty combo box. Escape
// closes the list without a choice, and the box leaves the window when it goes out of scope.
void WindowDriver::deactivateAsAFirstListDoes() {
    QComboBox box(&m_window);
    box.addItem(QString());
    box.showPopup();
    QTest::keyClick(box.view(), Qt::Key_Escape);
}

void WindowDriver::press(const char* name) {
    QPushButton* pushed = button(name);
    showTabOf(pushed);
    // Without a position, QTest clicks the centre of the button.
    QTest::mouseClick(pushed, Qt::LeftButton);
}

void WindowDriver::closeList(const char* name) {
    // A completer's list is a window of its own.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String(name)) {
            // A list that is already hidden needs no key and is not an error; only a name that no
            // top-level widget bears ends the run.
            if (top->isVisible())
                QTest::keyClick(top, Qt::Key_Escape);
            return;
        }
    }
    missing(QString::fromUtf8(name));
}

void WindowDriver::showTabOf(const char* name) {
    showTabOf(control<QWidget>(name));
}

// Selects the page that contains the widget, at any depth. A widget outside the pages, or a page
// itself, matches none and leaves the current tab as it is.
void WindowDriver::showTabOf(QWidget* widget) {
    auto* tabs = control<QTabWidget>("SSTab1");
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->isAncestorOf(widget)) {
            tabs->setCurrentIndex(i);
            return;
        }
    }
}
