// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace jet {

// Where Jet3 and Jet4 keep the fields the reader needs: page layouts, the table definition's
// header and column blocks, and the row header.
struct Format {
    bool jet4;
    int pageSize;
    // data pages
    int rowCountOffset; // u16 row count; the row offsets follow it
    // table definition pages (offsets in the definition, pages joined)
    int definitionRowCount;
    int definitionMaxColumns;
    int definitionVarColumns;
    int definitionColumnCount;
    int definitionRealIndexCount;
    int definitionUsedPages;
    int definitionColumnsStart; // after it, one block per real index
    int realIndexSize;
    int columnSize;
    int columnNumber;
    int columnVarIndex;
    int columnPrecision;
    int columnScale;
    int columnFlags;
    int columnFixedOffset;
    int columnLength;
    int nameLengthSize; // bytes of a column name's length
    // rows
    int rowCountSize; // bytes of the row's column count, var offsets and their count

    static const Format& of(bool jet4);
};

} // namespace jet
