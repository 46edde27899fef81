// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/jet/Format.h"

#include <QtGlobal>

namespace jet {

// One row slot of a data page: its bytes and the flags of its offset.
struct RowSlot {
    const uchar* data = nullptr;
    int length = 0;
    unsigned flags = 0;

    // The readers of the format skip rows with this flag: deleted rows and the pointers that
    // rows moved to another page leave behind.
    bool skipped() const { return (flags & 0x4000) != 0; }
};

// The rows of a data page or long-value page, each found from the page's offset table and
// checked to lie inside the page, after the table and before the row stored above it.
class PageRows {
public:
    PageRows(const uchar* page, const Format& format);

    // False when the offset table itself does not fit the page.
    bool valid() const { return m_valid; }
    int count() const { return m_count; }
    // False when the row's bytes do not lie where they must.
    bool row(int index, RowSlot& slot) const;

private:
    const uchar* m_page;
    const Format& m_format;
    int m_count = 0;
    int m_tableEnd = 0;
    bool m_valid = false;
};

} // namespace jet
