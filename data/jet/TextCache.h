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

    // The shared text value. A text met for the first time is taken from the pool, or with
    // `pooled` false made here, a copy the other readers do not share: for the texts of a
    // column that holds a text of its own in every row (a key), which the pool would not hold.
    Value text(QStringView text, bool pooled = true);
    // How many distinct texts it has met.
    size_t size() const { return m_texts.size(); }

private:
    TextPool& m_pool;
    TextSlots m_texts;
    TextBlocks m_characters; // of the texts made here
};

} // namespace jet
