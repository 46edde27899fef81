// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

// A drop-down list with an editable text. Setting the text from code runs nothing; adding
// items never changes the text; clicked() runs once whenever the user makes another item (or
// the same one again) the box's item: a pick from the open list, the mouse wheel, the arrow
// and Page keys, or typing an item's text and pressing Return. The focus leaving the box runs
// nothing, whatever was typed.
class DropDown : public QComboBox {
    Q_OBJECT
public:
    explicit DropDown(QWidget* parent = nullptr);

    QString text() const { return currentText(); }
    void setText(const QString& text);
    void addItem(const QString& text);
    // The list made these items, in one insertion, keeping the text; an equal list stays.
    void setItems(const QStringList& texts);
    // Item i's text; empty when there is no such item.
    QString itemText(int index) const;
    QStringList items() const;
    // Empties the list and the text.
    void clear();
    // Empties the list and keeps the text.
    void clearList();

    void showPopup() override;
    void hidePopup() override;

Q_SIGNALS:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The wheel, the keys and the open list start from the item shown, which code may have
    // set as a text.
    void followShownText();

    // QComboBox also reports "activated" when editing ends on a text that names an item;
    // only a pick from the open list, or a key or the wheel on the box, is a click.
    bool m_picking = false;
    bool m_userActing = false;
};
