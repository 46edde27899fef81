// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Value.h"

#include <QStringView>
#include <cstring>
#include <vector>

namespace jet {

// An open-addressing set of shared texts, looked up by their UTF-16 and its hash.
class TextSlots {
public:
    // The text held equal to `text`; one that `make()` gives is added when there is none.
    template <typename Make> const Value& findOrAdd(QStringView text, size_t hash, Make make) {
        if (m_count * 2 >= m_slots.size())
            grow();
        const size_t mask = m_slots.size() - 1;
        for (size_t at = hash & mask;; at = (at + 1) & mask) {
            Slot& slot = m_slots[at];
            if (slot.text.isNull()) {
                slot.hash = hash;
                slot.text = make();
                ++m_count;
                return slot.text;
            }
            if (slot.hash != hash)
                continue;
            const QStringView held = slot.text.textView();
            if (held.size() == text.size() &&
                std::memcmp(held.data(), text.data(), text.size() * sizeof(char16_t)) == 0)
                return slot.text;
        }
    }

    // How many texts it holds.
    size_t size() const { return m_count; }

private:
    struct Slot {
        size_t hash = 0;
        Value text; // Null when the slot is free
    };

    void grow() {
        std::vector<Slot> old = std::move(m_slots);
        m_slots.assign(old.empty() ? 64 : old.size() * 2, Slot());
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

    std::vector<Slot> m_slots;
    size_t m_count = 0;
};

} // namespace jet
