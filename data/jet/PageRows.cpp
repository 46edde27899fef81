// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/jet/PageRows.h"

#include "data/jet/Bytes.h"

namespace jet {

namespace {

constexpr unsigned offsetMask = 0x1FFF;

} // namespace

PageRows::PageRows(const uchar* page, const Format& format)
    : m_page(page)
    , m_format(format) {
    m_count = static_cast<int>(bytes::u16(page + format.rowCountOffset));
    m_tableEnd = format.rowCountOffset + 2 + 2 * m_count;
    m_valid = m_tableEnd <= format.pageSize;
    if (!m_valid)
        m_count = 0;
}

bool PageRows::row(int index, RowSlot& slot) const {
    if (index < 0 || index >= m_count)
        return false;
    const unsigned offset = bytes::u16(m_page + m_format.rowCountOffset + 2 + 2 * index);
    const int start = static_cast<int>(offset & offsetMask);
    const int end =
        index == 0 ? m_format.pageSize
                   : static_cast<int>(bytes::u16(m_page + m_format.rowCountOffset + 2 * index) &
                                      offsetMask);
    if (start < m_tableEnd || end > m_format.pageSize || start > end)
        return false;
    slot.data = m_page + start;
    slot.length = end - start;
    slot.flags = offset & ~offsetMask;
    return true;
}

} // namespace jet
