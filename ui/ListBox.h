#pragma once

#include <QListWidget>

// A list box as the views use it: items are appended in order (never sorted), a tab in an
// item moves the rest to the next tab stop, and clicked() runs for a user's click on an item
// and, at once, for an item selected from code.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    // The selected item's text; empty when nothing is selected.
    QString text() const;
    // Item i's text; empty when there is no such item.
    QString itemText(int index) const;
    QStringList items() const;
    // Selects item i and runs the click handler before returning.
    void selectItem(int index);
    void setPaleYellow(bool paleYellow);
    void setBackground(const QColor& colour);

Q_SIGNALS:
    void clicked();
};
