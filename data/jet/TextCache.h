// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/jet/TextPool.h"
#include "data/jet/TextSlots.h"

namespace jet {

// The texts one reader has met, kept where only that reader looks, in front of the pool that
// every reader shares. A table holds few distinct texts in many cells, so almost every text
// is found here, with no lock taken and nothing allocated; only a text met for the first time
// goes to the pool, which keeps it shared with the other tables.
class TextCache {
public:
    explicit TextCache(TextPool& pool)
        : m_pool(pool) {}

    // The shared text value.
    Value text(QStringView text);

private:
    TextPool& m_pool;
    TextSlots m_texts;
};

} // namespace jet
