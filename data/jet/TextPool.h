// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Value.h"

#include <QString>
#include <vector>

namespace jet {

// Every distinct text of one database, held once: cells of any table that hold the same text
// share its copy. Looked up by the decoded UTF-16, so a text met again costs no allocation.
class TextPool {
public:
    // The shared text value; the reference holds until the next call.
    const Value& intern(const char16_t* text, qsizetype length);
    qsizetype size() const { return m_count; }

private:
    struct Slot {
        size_t hash = 0;
        Value text; // Null when the slot is free
    };

    void grow();

    std::vector<Slot> m_slots;
    qsizetype m_count = 0;
};

} // namespace jet
