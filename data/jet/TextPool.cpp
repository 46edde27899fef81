// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/jet/TextPool.h"

#include <QHashFunctions>
#include <cstring>

namespace jet {

Value TextPool::intern(const char16_t* text, qsizetype length) {
    static const Value empty = Value::text(QString());
    if (length == 0)
        return empty;
    const QStringView view(text, length);
    const size_t hash = qHash(view);
    // The top bits choose the part, the low ones the slot in it.
    Part& part = m_parts[hash >> (sizeof(size_t) * 8 - partBits)];
    const std::lock_guard<std::mutex> locked(part.lock);
    if (part.count * 2 >= part.slots.size())
        part.grow();
    const size_t mask = part.slots.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        Slot& slot = part.slots[at];
        if (slot.text.isNull()) {
            slot.hash = hash;
            slot.text = Value::text(view.toString());
            ++part.count;
            return slot.text;
        }
        const QStringView held = slot.text.textView();
        if (slot.hash == hash && held.size() == length &&
            std::memcmp(held.data(), text, length * sizeof(char16_t)) == 0)
            return slot.text;
    }
}

void TextPool::Part::grow() {
    std::vector<Slot> old = std::move(slots);
    slots.assign(old.empty() ? 64 : old.size() * 2, Slot());
    const size_t mask = slots.size() - 1;
    for (Slot& slot : old) {
        if (slot.text.isNull())
            continue;
        size_t at = slot.hash & mask;
        while (!slots[at].text.isNull())
            at = (at + 1) & mask;
        slots[at] = std::move(slot);
    }
}

} // namespace jet
