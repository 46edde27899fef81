// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/jet/TextCache.h"

#include <QHashFunctions>

namespace jet {

Value TextCache::text(QStringView text) {
    if (text.isEmpty())
        return m_pool.intern(text, 0);
    const size_t hash = qHash(text);
    return m_texts.findOrAdd(text, hash, [&] { return m_pool.intern(text, hash); });
}

} // namespace jet
