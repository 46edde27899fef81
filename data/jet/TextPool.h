// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/jet/TextBlocks.h"
#include "data/jet/TextSlots.h"

#include <array>
#include <mutex>

namespace jet {

// Every distinct text of one database, held once: cells of any table that hold the same text
// share its copy. Looked up by the decoded UTF-16, so a text met again costs no allocation,
// and the characters of new ones are cut from blocks of many.
// Tables read at the same time share it: it is cut into parts of its own lock each, by hash,
// so that the readers seldom wait for one another.
class TextPool {
public:
    // The shared text value; `hash` is qHash of the text.
    Value intern(QStringView text, size_t hash);

private:
    struct Part {
        std::mutex lock;
        TextSlots texts;
        TextBlocks characters;
    };

    static constexpr int partBits = 4;
    std::array<Part, 1 << partBits> m_parts;
};

} // namespace jet
