// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/jet/TextPool.h"

#include <QHashFunctions>
#include <cstring>

namespace jet {

const Value& TextPool::intern(const char16_t* text, qsizetype length) {
    static const Value empty = Value::text(QString());
    if (length == 0)
        return empty;
    if (m_count * 2 >= static_cast<qsizetype>(m_slots.size()))
        grow();
    const QStringView view(text, length);
    const size_t hash = qHash(view);
    const size_t mask = m_slots.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        Slot& slot = m_slots[at];
        if (slot.text.isNull()) {
            slot.hash = hash;
            slot.text = Value::text(view.toString());
            ++m_count;
            return slot.text;
        }
        const QStringView held = slot.text.textView();
        if (slot.hash == hash && held.size() == length &&
            std::memcmp(held.data(), text, length * sizeof(char16_t)) == 0)
            return slot.text;
    }
}

void TextPool::grow() {
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(old.empty() ? 1024 : old.size() * 2, Slot());
    const size_t mask = m_slots.size() - 1;
    for (Slot& slot : old) {
        if (slot.text.isNull())
            continue;
        size_t at = slot.hash & mask;
        while (!m_slots[at].text.isNull())
            at = (at + 1) & mask;
        m_slots[at] = std::move(slot);
    }
}

} // namespace jet
