// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/writer/JetTableLayout.h"

namespace {

// Gives each column its place in a row. A size above 0 here puts the column in the fixed area and
// 0 in the variable one; the constructor hands out places in column order from two running totals.
int fixedSize(JetType type) {
    switch (type) {
    case JetType::Byte:
        return 1;
    case JetType::Integer:
        return 2;
    case JetType::Long:
        return 4;
    case JetType::Double:
        return 8;
    case JetType::Text:
    case JetType::Ole:
        break;
    }
    return 0;
}

} // namespace

JetTableLayout::JetTableLayout(const std::vector<Spec>& specs) {
    for (const Spec& spec : specs) {
        JetColumn column;
        column.name = spec.name;
        column.type = spec.type;
        column.textLength = spec.textLength;
        column.number = static_cast<int>(columns.size());
        column.fixedSize = fixedSize(spec.type);
        // Long, Text, Integer get fixed offset 0, variable index 0 and fixed offset 4, and
        // fixedLength ends at 6.
        if (column.fixedSize > 0) {
            column.fixedOffset = fixedLength;
            fixedLength += column.fixedSize;
        } else {
            column.varIndex = varCount++;
        }
        columns.push_back(column);
    }
}
