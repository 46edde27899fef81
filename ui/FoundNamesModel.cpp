// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FoundNamesModel.h"

// Serves search results as rows without copying the names: show() keeps a pointer to the search
// and the indexes of its found entries, and data() follows them when a view asks. Rows change only
// inside a model reset.
int FoundNamesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant FoundNamesModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || index.row() < 0 || index.row() >= rowCount())
        return {};
    const NameSearch::Found& name = found(index.row());
    return name.name + (name.kind == NameSearch::Kind::Club ? QStringLiteral("  (club)")
                                                            : QStringLiteral("  (jugador)"));
}

void FoundNamesModel::show(const NameSearch& search, NameSearch::Rows rows) {
    beginResetModel();
    m_search = &search;
    m_rows = std::move(rows);
    endResetModel();
}

void FoundNamesModel::clear() {
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

// The row is not checked here: it must lie within 0 to rowCount() - 1, which also implies that
// show() has set the search.
const NameSearch::Found& FoundNamesModel::found(int row) const {
    return m_search->entries()[m_rows[static_cast<std::size_t>(row)]];
}
