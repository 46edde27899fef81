// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/jet/TextBlocks.h"

#include <cstring>

namespace jet {

QString TextBlocks::copy(QStringView text) {
    if (text.isEmpty())
        return QString();
    // Each copy ends in a null, as a QString's own data does.
    const qsizetype room = text.size() + 1;
    if (room > blockSize / 8)
        return text.toString();
    if (m_block.isNull() || m_used + room > blockSize) {
        m_block = QString(blockSize, Qt::Uninitialized);
        m_used = 0;
    }
    // The block's characters are written through its data pointer, never through QString's
    // own writers, which would detach a block that copies share.
    QString::DataPointer& block = m_block.data_ptr();
    char16_t* at = block.data() + m_used;
    std::memcpy(at, text.data(), text.size() * sizeof(char16_t));
    at[text.size()] = u'\0';
    m_used += room;
    block.d_ptr()->ref();
    return QString(QString::DataPointer(block.d_ptr(), at, text.size()));
}

} // namespace jet
