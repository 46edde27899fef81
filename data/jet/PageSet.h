// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <vector>

namespace jet {

// The pages of a file a walk has passed, so that each is taken once: a chain of pages that
// comes back to one it passed is damage, never a loop.
class PageSet {
public:
    explicit PageSet(quint32 pageCount)
        : m_seen(pageCount, false) {}

    // False when the page was already in (or is past the file's pages).
    bool insert(quint32 page) {
        if (page >= m_seen.size() || m_seen[page])
            return false;
        m_seen[page] = true;
        return true;
    }

private:
    std::vector<bool> m_seen;
};

} // namespace jet
