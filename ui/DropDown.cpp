// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DropDown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

// Turns an editable combo box into one that reports only what the user does. QComboBox emits
// activated for more than that, so two flags, raised around the open list and around key or wheel
// handling, decide whether it becomes clicked(). Changes made from code block the box's signals
// and put the shown text back, as text and current item may differ.
DropDown::DropDown(QWidget* parent)
    : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(20);
    connect(this, &QComboBox::activated, this, [this] {
        if (!m_picking && !m_userActing)
            return;
        // Cleared before the signal goes out, so one opening of the list gives at most one click
        // through this flag.
        m_picking = false;
        Q_EMIT clicked();
    });
}

void DropDown::showPopup() {
    // The list opens on the item shown; and the box losing the focus to the list then finds
    // nothing to report before the pick.
    followShownText();
    m_picking = true;
    QComboBox::showPopup();
}

void DropDown::hidePopup() {
    QComboBox::hidePopup();
    // A pick is reported right after the list closes; a list closed without one ends here.
    QMetaObject::invokeMethod(
        this, [this] { m_picking = false; }, Qt::QueuedConnection);
}

void DropDown::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        followShownText();
        break;
    default:
        break;
    }
    // The base class emits activated inside its own handler, so the flag need only stand for the
    // length of that call.
    m_userActing = true;
    QComboBox::keyPressEvent(event);
    m_userActing = false;
}

void DropDown::wheelEvent(QWheelEvent* event) {
    followShownText();
    m_userActing = true;
    QComboBox::wheelEvent(event);
    m_userActing = false;
}

// Makes the shown text's item current, without a signal. With items A, B, C, current A and "B" set
// from code, the index goes from 0 to 1, so Down then reaches C and not B. A text that names no
// item gives -1; of equal items the first is taken.
void DropDown::followShownText() {
    const QString shown = currentText();
    const int index = findText(shown, Qt::MatchExactly);
    if (index == currentIndex())
        return;
    const QSignalBlocker blocker(this);
    setCurrentIndex(index);
    // Changing the index rewrites the edit text, and -1 empties it, so the shown text is put back.
    setEditText(shown);
}

void DropDown::setText(const QString& text) {
    const QSignalBlocker blocker(this);
    setEditText(text);
}

void DropDown::addItem(const QString& text) {
    // The first item added to an empty box becomes current and fills the edit text, hence the text
    // is saved before and restored after.
    const QString shown = currentText();
    const QSignalBlocker blocker(this);
    QComboBox::addItem(text);
    setEditText(shown);
}

void DropDown::setItems(const QStringList& texts) {
    if (items() == texts)
        return;
    const QString shown = currentText();
    const QSignalBlocker blocker(this);
    QComboBox::clear();
    QComboBox::addItems(texts);
    setEditText(shown);
}

QString DropDown::itemText(int index) const {
    return index >= 0 && index < count() ? QComboBox::itemText(index) : QString();
}

QStringList DropDown::items() const {
    QStringList texts;
    for (int i = 0; i < count(); ++i)
        texts.append(QComboBox::itemText(i));
    return texts;
}

void DropDown::clear() {
    const QSignalBlocker blocker(this);
    QComboBox::clear();
    clearEditText();
}

void DropDown::clearList() {
    const QString shown = currentText();
    const QSignalBlocker blocker(this);
    QComboBox::clear();
    setEditText(shown);
}
