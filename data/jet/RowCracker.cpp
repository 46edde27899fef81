// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/jet/RowCracker.h"

#include "data/jet/Bytes.h"

namespace jet {

RowCracker::RowCracker(const Format& format, const TableDefinition& definition)
    : m_format(format)
    , m_definition(definition) {}

// Reads the row's variable offsets into m_offsets (the end of the data last); dataEnd is
// where the offset table begins.
bool RowCracker::varOffsets(const uchar* row, int length, int maskSize, int& varCount,
                            int& dataEnd) {
    const int countSize = m_format.rowCountSize;
    const int last = length - 1 - maskSize; // the byte(s) of the variable column count end here
    if (m_format.jet4) {
        if (last - 1 < countSize)
            return false;
        varCount = static_cast<int>(bytes::u16(row + last - 1));
        dataEnd = last - 1 - 2 * (varCount + 1);
        if (varCount > m_definition.varColumns || dataEnd < countSize)
            return false;
        m_offsets.resize(static_cast<size_t>(varCount) + 1);
        for (int i = 0; i <= varCount; ++i)
            m_offsets[i] = static_cast<int>(bytes::u16(row + last - 3 - 2 * i));
        return true;
    }
    if (last < countSize)
        return false;
    varCount = row[last];
    // One jump entry per 256 bytes of row; when the data end needs one fewer, the first is a
    // filler.
    int jumps = (length - 1) / 256;
    const int columnPointer = last - jumps - 1;
    dataEnd = columnPointer - varCount;
    if (varCount > m_definition.varColumns || dataEnd < countSize)
        return false;
    if ((columnPointer - varCount) / 256 < jumps)
        --jumps;
    m_offsets.resize(static_cast<size_t>(varCount) + 1);
    int jumpsUsed = 0;
    for (int i = 0; i <= varCount; ++i) {
        while (jumpsUsed < jumps && i == row[last - jumpsUsed - 1])
            ++jumpsUsed;
        m_offsets[i] = row[columnPointer - i] + jumpsUsed * 256;
    }
    return true;
}

bool RowCracker::crack(const RowSlot& slot, std::vector<FieldBytes>& fields) {
    const uchar* row = slot.data;
    const int length = slot.length;
    const int countSize = m_format.rowCountSize;
    if (length < countSize)
        return false;
    const int columnCount = static_cast<int>(m_format.jet4 ? bytes::u16(row) : row[0]);
    const int maskSize = (columnCount + 7) / 8;
    if (countSize + maskSize > length || columnCount > m_definition.maxColumns)
        return false;
    const uchar* mask = row + length - maskSize;

    int varCount = 0;
    int dataEnd = length - maskSize;
    if (m_definition.varColumns > 0) {
        if (!varOffsets(row, length, maskSize, varCount, dataEnd))
            return false;
        int previous = countSize;
        for (const int offset : m_offsets) {
            if (offset < previous || offset > dataEnd)
                return false;
            previous = offset;
        }
    }
    const int fixedCount = columnCount - varCount;
    if (fixedCount < 0)
        return false;

    fields.resize(m_definition.columns.size());
    int fixedFound = 0;
    for (size_t i = 0; i < m_definition.columns.size(); ++i) {
        const ColumnDefinition& column = m_definition.columns[i];
        FieldBytes& field = fields[i];
        field.isNull = column.number >= columnCount ||
                       (mask[column.number / 8] & (1 << (column.number % 8))) == 0;
        if (column.fixed && fixedFound < fixedCount) {
            ++fixedFound;
            field.start = countSize + column.fixedOffset;
            const int size = fixedSize(column.type());
            field.length = size > 0 ? size : column.length;
            if (column.type() != Type::Boolean && !field.isNull &&
                field.start + field.length > dataEnd)
                return false;
        } else if (!column.fixed && column.varIndex < varCount) {
            field.start = m_offsets[column.varIndex];
            field.length = m_offsets[column.varIndex + 1] - field.start;
        } else {
            field.start = 0;
            field.length = 0;
            field.isNull = true;
        }
    }
    return true;
}

} // namespace jet
