#pragma once

#include <QComboBox>

// A drop-down list with an editable text. Setting the text from code runs nothing; adding
// items never changes the text; clicked() runs when the user picks an item from the list.
class DropDown : public QComboBox {
    Q_OBJECT
public:
    explicit DropDown(QWidget* parent = nullptr);

    QString text() const { return currentText(); }
    void setText(const QString& text);
    void addItem(const QString& text);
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

private:
    // QComboBox also reports "activated" when editing ends on a text that names an item;
    // only a pick from the open list is a click.
    bool m_picking = false;
};
