// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ColumnTable.h"

#include "ui/ListBox.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <algorithm>

void ColumnTable::link(const std::vector<ListBox*>& lists) {
    if (!lists.empty())
        new ColumnTable(lists);
}

void ColumnTable::linkGroups(const std::vector<std::vector<ListBox*>>& groups) {
    std::vector<ColumnTable*> tables;
    for (const std::vector<ListBox*>& group : groups) {
        if (!group.empty())
            tables.push_back(new ColumnTable(group));
    }
    for (ColumnTable* table : tables) {
        for (ColumnTable* other : tables) {
            if (other != table)
                table->m_otherGroups.push_back(other);
        }
    }
}

ColumnTable::ColumnTable(const std::vector<ListBox*>& lists)
    : QObject(lists.front())
    , m_lists(lists) {
    scrollTogether();
    for (ListBox* list : m_lists) {
        connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex& current) { markRow(current.row()); });
        // A press on the row that is already current moves no current row, yet the user is on
        // it again.
        connect(list, &QAbstractItemView::pressed, this,
                [this](const QModelIndex& index) { markRow(index.row()); });
    }
    // The views connect their handlers after building the table; by the time the table shows,
    // they are all there. Coming back into a list by the keyboard puts the user on its row.
    for (ListBox* list : m_lists)
        list->installEventFilter(this);
}

bool ColumnTable::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched == m_lists.front())
        setTabStops();
    else if (event->type() == QEvent::FocusIn)
        markRow(static_cast<ListBox*>(watched)->currentRow());
    return QObject::eventFilter(watched, event);
}

void ColumnTable::scrollTogether() {
    for (ListBox* list : m_lists) {
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        if (list != m_lists.back())
            list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        for (ListBox* other : m_lists) {
            if (other == list)
                continue;
            // Setting the value it already has emits nothing, so the links never loop.
            connect(list->verticalScrollBar(), &QScrollBar::valueChanged, other,
                    [other](int value) { other->verticalScrollBar()->setValue(value); });
        }
    }
}

void ColumnTable::markRow(int row) {
    for (ListBox* list : m_lists)
        list->setMarkedRow(row);
    if (row < 0)
        return;
    for (ColumnTable* other : m_otherGroups)
        other->leave();
}

void ColumnTable::leave() {
    for (ListBox* list : m_lists) {
        list->setMarkedRow(-1);
        list->clearSelection();
    }
}

void ColumnTable::setTabStops() {
    const bool anyHandler = std::any_of(m_lists.begin(), m_lists.end(),
                                        [](ListBox* l) { return l->hasClickHandler(); });
    for (ListBox* list : m_lists) {
        const bool stop = anyHandler ? list->hasClickHandler() : list == m_lists.front();
        list->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}
