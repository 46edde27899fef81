// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/NameSearch.h"

#include <QAbstractListModel>

// The names a search found, a row each: the name and "(club)" or "(jugador)". A row's text is
// made from the search's own names when the row is asked for: one letter finds thousands of
// names, and a list asks only for the rows in sight.
class FoundNamesModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Every row anew, in one reset: `rows` of `search`, which outlives them.
    void show(const NameSearch& search, NameSearch::Rows rows);
    void clear();
    const NameSearch::Found& found(int row) const;

private:
    const NameSearch* m_search = nullptr;
    NameSearch::Rows m_rows;
};
