// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

namespace jet {

// Every distinct text of one database, held once: cells of any table that hold the same text
// share its QString. Looked up by the decoded UTF-16, so a text met again costs no allocation.
class TextPool {
public:
    // The shared text; the reference holds until the next call.
    const QString& intern(const char16_t* text, qsizetype length);
    qsizetype size() const { return m_count; }

private:
    struct Slot {
        size_t hash = 0;
        QString text; // null when the slot is free
    };

    void grow();

    std::vector<Slot> m_slots;
    qsizetype m_count = 0;
};

} // namespace jet
