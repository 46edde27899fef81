// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Collation.h"
#include "data/Table.h"

#include <QtGlobal>
#include <vector>

// The distinct values of one column of a table, found once, with each row's value among them.
// Texts read from a file share one copy per distinct text, so texts are told apart by their
// copy alone; equal texts in copies of their own (tables made in memory) are values of their
// own, which every order ranks alike. Sorts and indexes rank the few distinct values instead of
// comparing the many rows; they keep them only while they work, as they hold one number per row.
class ColumnValues {
public:
    static constexpr qint32 null = -1;

    ColumnValues(const Table& table, int column);

    // The distinct value of each table row: an index into values(), or null.
    const std::vector<qint32>& ofRow() const { return m_ofRow; }
    // One cell holding each distinct value.
    const std::vector<const Value*>& values() const { return m_values; }

    // The rank of each distinct value in a record set's order: numbers by value, then texts
    // in the given order; from 1, so that Null can take 0. Values the order cannot tell apart
    // share a rank.
    std::vector<quint32> sortRanks(TextOrder order) const;

private:
    std::vector<qint32> m_ofRow;
    std::vector<const Value*> m_values;
};

// Stable counting sort of items by their ranks (rankOf[item], each below rankCount): items of
// one rank keep their order.
void sortByRank(std::vector<qint32>& items, const std::vector<quint32>& rankOf, quint32 rankCount);
