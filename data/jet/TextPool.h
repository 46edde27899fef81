// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Value.h"

#include <QString>
#include <array>
#include <mutex>
#include <vector>

namespace jet {

// Every distinct text of one database, held once: cells of any table that hold the same text
// share its copy. Looked up by the decoded UTF-16, so a text met again costs no allocation.
// Tables read at the same time share it: it is cut into parts of its own lock each, by hash,
// so that the readers seldom wait for one another.
class TextPool {
public:
    // The shared text value.
    Value intern(const char16_t* text, qsizetype length);

private:
    struct Slot {
        size_t hash = 0;
        Value text; // Null when the slot is free
    };
    struct Part {
        std::mutex lock;
        std::vector<Slot> slots;
        size_t count = 0;
        void grow();
    };

    static constexpr int partBits = 4;
    std::array<Part, 1 << partBits> m_parts;
};

} // namespace jet
