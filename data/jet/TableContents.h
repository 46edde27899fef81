// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Table.h"

#include <QString>
#include <vector>

namespace jet {

// Column type codes as a Jet file stores them.
enum class Type : unsigned char {
    Boolean = 1,
    Byte = 2,
    Integer = 3,
    Long = 4,
    Currency = 5,
    Single = 6,
    Double = 7,
    DateTime = 8,
    Binary = 9,
    Text = 10,
    Ole = 11,
    Memo = 12,
    Guid = 15,
    Numeric = 16,
};

// One column of a table as its definition describes it.
struct ColumnInfo {
    QString name;
    Type type = Type::Text;
    int size = 0;      // bytes in the row: fixed size, or the most a Text column holds
    int precision = 0; // Numeric only
    int scale = 0;     // Numeric only
};

// A whole table, every column of it, as the file holds it. The values follow the column's
// type: Null; a number for Boolean (1 or 0, never Null), Byte, Integer, Long, Single, Double,
// Currency, Numeric and DateTime (days since 1899-12-30, the fraction the time of day); a
// text for Text, Memo and GUID ("{0A1B…}", upper-case hex); the bytes for Binary and OLE.
// `table` holds the values, its columns typed as the league's model types them (Bytes for
// Binary and OLE); `columns` gives each column's own Jet type, in the same order.
struct TableContents {
    std::vector<ColumnInfo> columns;
    Table table;
};

} // namespace jet
