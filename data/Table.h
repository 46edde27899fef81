// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Value.h"

#include <QString>
#include <vector>

// Column types a league database uses. Reading maps every Jet numeric type to a number
// and Text/Memo to text; writing knows the first five. Bytes holds binary fields (OLE).
enum class ColumnType { Byte, Integer, Long, Double, Text, Bytes };

bool isNumeric(ColumnType type);

struct Column {
    QString name;
    ColumnType type = ColumnType::Text;
    int textLength = 255; // characters, for Text columns
};

// One table held in memory: its columns and its rows, in the order the file gave them.
class Table {
public:
    Table() = default;
    Table(QString name, std::vector<Column> columns);

    const QString& name() const { return m_name; }
    const std::vector<Column>& columns() const { return m_columns; }
    int columnCount() const { return static_cast<int>(m_columns.size()); }
    int rowCount() const { return m_rowCount; }

    // Field names match without regard to case; -1 when the table has no such field.
    int columnIndex(QStringView name) const;

    const Value& at(int row, int column) const { return m_cells[row * m_columns.size() + column]; }
    void appendRow(std::vector<Value> row); // must hold columnCount() values
    // Appends rows of Nulls, for a reader that fills them in place.
    void appendEmptyRows(int rows);
    // A row's first cell, to fill it; the pointer holds until rows are added.
    Value* rowCells(int row) { return m_cells.data() + row * m_columns.size(); }
    void reserveRows(int rows);

private:
    QString m_name;
    std::vector<Column> m_columns;
    std::vector<Value> m_cells; // row-major
    int m_rowCount = 0;
};
