#include "ui/DropDown.h"

#include <QLineEdit>
#include <QSignalBlocker>

DropDown::DropDown(QWidget* parent)
    : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(20);
    connect(this, &QComboBox::activated, this, [this] {
        if (!m_picking)
            return;
        m_picking = false;
        Q_EMIT clicked();
    });
}

void DropDown::showPopup() {
    m_picking = true;
    QComboBox::showPopup();
}

void DropDown::hidePopup() {
    QComboBox::hidePopup();
    // A pick is reported right after the list closes; a list closed without one ends here.
    QMetaObject::invokeMethod(
        this, [this] { m_picking = false; }, Qt::QueuedConnection);
}

void DropDown::setText(const QString& text) {
    const QSignalBlocker blocker(this);
    setEditText(text);
}

void DropDown::addItem(const QString& text) {
    const QString shown = currentText();
    const QSignalBlocker blocker(this);
    QComboBox::addItem(text);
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
