// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/jet/TextCache.h"

#include <QHashFunctions>

namespace jet {

// Looks a text up in this reader's own slots first; one hash serves both that search and the
// pool's.
Value TextCache::text(QStringView text, bool pooled) {
    if (text.isEmpty())
        return m_pool.intern(text, 0);
    const size_t hash = qHash(text);
    return m_texts.findOrAdd(text, hash, [&] {
        return pooled ? m_pool.intern(text, hash) : Value::text(m_characters.copy(text));
    });
}

} // namespace jet
