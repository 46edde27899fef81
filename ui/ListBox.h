// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListView>
#include <QPersistentModelIndex>
#include <optional>
#include <utility>

class ListBoxModel;

// A list box as the views use it: items are appended in order (never sorted), a tab in an
// item moves the rest to the next tab stop, and clicked() runs for a user's click on an item,
// for Enter or Space on the current item and, at once, for an item selected from code. An
// item once selected stays selected until another is (Ctrl+click does not unselect it). An
// item whose text does not fit shows the whole text as its tooltip; a list that holds only
// one row shows no scroll bar, which would cover that row. The rows are texts in a model of
// the list's own, so that thousands of them are listed at once.
class ListBox : public QListView {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    // The selected item's text; empty when nothing is selected.
    QString text() const;
    // Item i's text; empty when there is no such item.
    QString itemText(int index) const;
    QStringList items() const;
    int count() const;
    // Replaces every item with `texts`, in one insertion and one repaint; when the list holds
    // as many items, nothing is selected or marked and it is scrolled to its start, only the
    // items that change are drawn again.
    void setItems(const QStringList& texts);
    // The same, with every item centred.
    void setCentredItems(const QStringList& texts);
    // Lays out the texts of the rows that setItems(texts) would show first, so that showing
    // them later paints from kept layouts: for a list filled at a moment when the user waits.
    void layOutAhead(const QStringList& texts) const;
    // Lays out and pictures texts that the list may show in any of its rows, ahead of their
    // first paint; with `flagged`, as a flagged row shows them.
    void keepLayouts(const QStringList& texts, bool flagged = false) const;
    // Takes in, while the list is empty, the texts that setItems() will show later: the list
    // lays out their rows in short passes of the event loop, so that setItems(texts) shows them
    // without laying out thousands of rows while the user waits. Until then the list looks, acts
    // and answers as the empty list it was; anything else done to it lets the texts go. Only a
    // list that never scrolls sideways, as a table's columns, holds texts.
    void holdItems(const QStringList& texts);
    // For idle time while the list is empty: paints `texts` where nothing shows, a page of rows
    // at a time and with `checkedRow` ticked, and empties the list again, signalling nothing.
    // What a first paint asks of the style (an item's background, a check box's place and
    // look) is then kept for the paints to come.
    void rehearse(const QStringList& texts, int checkedRow = -1);
    void addItem(const QString& text);
    void addItems(const QStringList& texts);
    void clear();
    void setItemText(int index, const QString& text);
    // Item i as the view knows it, for visualRect() and scrollTo().
    QModelIndex itemIndex(int index) const;
    // The item the keyboard is on; -1 when none.
    int currentRow() const;
    // Makes item i current and selects it, running nothing.
    void setCurrentRow(int index);
    // Selects item i and runs the click handler before returning.
    void selectItem(int index);

    // Items with a check box the user can tick; ticking one, or setChecked(), signals
    // checkedChanged(). Items start unticked.
    void setCheckable(bool checkable);
    bool isChecked(int index) const;
    void setChecked(int index, bool checked);
    // Item i drawn in bold red, to stand out from the rest.
    void setItemFlagged(int index);
    // A list that sets its own background sets its own text and selection colours with it,
    // so that it reads the same under any colour scheme.
    void setPaleYellow(bool paleYellow);
    void setBackground(const QColor& colour);

    // The row the user is on in another list of the same table, drawn highlighted so that the
    // eye can follow it across; it selects nothing and runs nothing. -1 when none.
    int markedRow() const;
    void setMarkedRow(int row);

    // Whether a handler listens to clicked().
    bool hasClickHandler() const;
    // The height in pixels of one item in the list's font.
    int rowHeight() const;

Q_SIGNALS:
    void clicked();
    void checkedChanged(int index);

protected:
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void resizeEvent(QResizeEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    // Scroll bar policies, horizontal and vertical.
    using Policies = std::pair<Qt::ScrollBarPolicy, Qt::ScrollBarPolicy>;

    void replaceItems(const QStringList& texts, bool centred);
    bool textFits(const QModelIndex& index) const;
    // The texts the list shows: none while it holds texts it does not show yet.
    const QStringList& shownTexts() const;
    // Shows the held texts, their rows laid out or being laid out.
    void showHeld();
    // Lets the held texts go, back to the empty list.
    void dropHeld();
    // Ends holding; returns the vertical policy to show the list with.
    Qt::ScrollBarPolicy stopHolding();
    bool holding() const { return m_verticalPolicyWhileHolding.has_value(); }
    // The scroll bar policies the list has, or will have again once it shows its held texts.
    Policies policies() const;
    void setPolicies(Policies policies);

    ListBoxModel* m_model;
    QPersistentModelIndex m_marked;
    // The scroll bar policies the list had before it shrank to one row.
    std::optional<Policies> m_policiesBeforeOneRow;
    // While the list holds texts it does not show yet, the vertical policy it will show them
    // with: its vertical bar is off meanwhile, set for the held rows but unseen.
    std::optional<Qt::ScrollBarPolicy> m_verticalPolicyWhileHolding;
};
