// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/jet/TextPool.h"

namespace jet {

Value TextPool::intern(QStringView text, size_t hash) {
    static const Value empty = Value::text(QString());
    if (text.isEmpty())
        return empty;
    // The top bits choose the part, the low ones the slot in it.
    Part& part = m_parts[hash >> (sizeof(size_t) * 8 - partBits)];
    const std::lock_guard<std::mutex> locked(part.lock);
    return part.texts.findOrAdd(text, hash,
                                [&] { return Value::text(part.characters.copy(text)); });
}

} // namespace jet
