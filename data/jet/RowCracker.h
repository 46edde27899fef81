// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/jet/PageRows.h"
#include "data/jet/TableDefinition.h"

#include <vector>

namespace jet {

// Where one column's value lies in a row.
struct FieldBytes {
    int start = 0;
    int length = 0;
    bool isNull = true; // Null, or not stored in this row; a Boolean's value is !isNull
};

// Finds each column's bytes in a row: the column count, the null mask at the row's end, the
// fixed area, and the variable area through its offset table (Jet3's one-byte offsets with
// their jump table). Columns added after a row was written are Null in it. Every offset is
// checked to lie inside the row.
class RowCracker {
public:
    RowCracker(const Format& format, const TableDefinition& definition);

    // One entry per column of the definition; false when the row is damaged.
    bool crack(const RowSlot& row, std::vector<FieldBytes>& fields);

private:
    bool varOffsets(const uchar* row, int length, int maskSize, int& varCount, int& dataEnd);

    const Format& m_format;
    const TableDefinition& m_definition;
    std::vector<int> m_offsets;
};

} // namespace jet
