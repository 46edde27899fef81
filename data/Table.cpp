// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Table.h"

#include <stdexcept>

// Keeps a table's cells in one row-major vector, so whatever adds rows must grow the cells by
// whole rows and raise the row count with them.
bool isNumeric(ColumnType type) {
    return type != ColumnType::Text && type != ColumnType::Bytes;
}

Table::Table(QString name, std::vector<Column> columns)
    : m_name(std::move(name))
    , m_columns(std::move(columns)) {}

int Table::columnIndex(QStringView name) const {
    for (int i = 0; i < columnCount(); ++i) {
        if (m_columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void Table::appendRow(std::vector<Value> row) {
    if (static_cast<int>(row.size()) != columnCount())
        throw std::invalid_argument("row does not fit the table's columns");
    m_cells.insert(m_cells.end(), std::make_move_iterator(row.begin()),
                   std::make_move_iterator(row.end()));
    ++m_rowCount;
}

void Table::appendEmptyRows(int rows) {
    // New cells are default Values, which are Null: with 4 columns, 3 rows add 12 cells. The
    // product is worked out in size_t, so it cannot overflow an int.
    m_cells.resize(m_cells.size() + static_cast<size_t>(rows) * m_columns.size());
    m_rowCount += rows;
}

void Table::reserveRows(int rows) {
    m_cells.reserve(static_cast<size_t>(rows) * m_columns.size());
}
