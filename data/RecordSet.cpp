// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/RecordSet.h"

#include "data/ColumnValues.h"

#include <algorithm>
#include <numeric>

namespace {

// Keeps a table's row numbers sorted in m_order and moves a current position over them. The
// constructor sorts; findFirst() and findNext() both go through findFrom(), which asks either the
// index or a plain scan for the next matching position. Reads of the current row turn the position
// into a table row first. The table is held by pointer and must outlive the record set; the
// default constructor points at one static empty table, so the pointer is not null there either.
const Table& noTable() {
    static const Table none;
    return none;
}

} // namespace

RecordSet::RecordSet()
    : m_table(&noTable())
    , m_index(std::make_shared<RecordSetIndex>(noTable())) {}

RecordSet::RecordSet(const Table& table, std::vector<SortKey> orderBy)
    : m_table(&table)
    , m_order(static_cast<size_t>(table.rowCount()))
    , m_index(std::make_shared<RecordSetIndex>(table)) {
    std::iota(m_order.begin(), m_order.end(), 0);
    // One stable counting sort per key, the last key first: the rows end in the order of the
    // first key, ties in that of the next, and rows that tie on every key in table order.
    std::vector<quint32> rankOfRow(m_order.size());
    for (auto key = orderBy.rbegin(); key != orderBy.rend(); ++key) {
        const int column = table.columnIndex(key->field);
        // A sort key whose field the table lacks is passed over, and the other keys still apply.
        if (column < 0)
            continue;
        const ColumnValues values(table, column);
        const std::vector<quint32> ranks = values.sortRanks(key->order);
        for (size_t row = 0; row < rankOfRow.size(); ++row) {
            const qint32 value = values.ofRow()[row];
            rankOfRow[row] = value == ColumnValues::null ? 0 : ranks[value];
        }
        // Ranks start at 0, so their count is the largest plus one: a largest rank of 4 gives 5. A
        // column without values has only Null rows, which need just rank 0.
        const quint32 rankCount =
            ranks.empty() ? 1 : *std::max_element(ranks.begin(), ranks.end()) + 1;
        sortByRank(m_order, rankOfRow, rankCount);
    }
}

bool RecordSet::findFirst(const Condition& condition) {
    return findFrom(0, condition);
}

bool RecordSet::findNext(const Condition& condition) {
    // After a failed search m_position is rowCount(), so this starts past the end and fails again.
    // On a new record set it starts at position 1, as position 0 is already current.
    return findFrom(m_position + 1, condition);
}

bool RecordSet::findFrom(int position, const Condition& condition) {
    const int found = m_indexed ? indexedFind(position, condition) : scanFind(position, condition);
    m_noMatch = found < 0;
    // No current row after a failed search, so a stale row is never read as a match.
    m_position = m_noMatch ? rowCount() : found;
    return !m_noMatch;
}

int RecordSet::indexedFind(int position, const Condition& condition) {
    // A condition is recognised by the address of its node, not by its content, so an equal one
    // built anew is searched again. m_walked shares ownership of the node, which keeps that
    // address from being reused while it is remembered.
    if (m_walked != condition.node()) {
        m_walkedRows = m_index->find(condition, m_order);
        m_walked = condition.node();
        m_walkedNext = m_walkedRows.begin();
    }
    // A walk asks for the row after the one found last: that is the next walked row, with no
    // search. Any other position is searched for.
    const qint32* next = m_walkedNext;
    // With walked rows 2, 5, 9 and 5 found last, next points at 9. findNext() asks from 6: 9 >= 6
    // and 5 < 6, so 9 is in turn. findFirst() asks from 0: 5 < 0 fails, and the binary search goes
    // back to 2. The test against begin() guards next[-1].
    const bool inTurn = next != m_walkedRows.end() && *next >= position &&
                        (next == m_walkedRows.begin() || next[-1] < position);
    if (!inTurn)
        next = std::lower_bound(m_walkedRows.begin(), m_walkedRows.end(), position);
    if (next == m_walkedRows.end())
        return -1;
    m_walkedNext = next + 1;
    return *next;
}

int RecordSet::scanFind(int position, const Condition& condition) const {
    // A condition without a node matches no row, as in RecordSetIndex::find().
    if (!condition.node())
        return -1;
    const Condition::Bound bound = condition.bind(*m_table);
    for (const int end = rowCount(); position < end; ++position) {
        if (bound.matches(m_order[position]))
            return position;
    }
    return -1;
}

void RecordSet::setIndexed(bool indexed) {
    // The remembered walk is dropped, but the built indexes stay in m_index and the current row
    // does not move.
    m_indexed = indexed;
    m_walked.reset();
    m_walkedRows = Positions();
    m_walkedNext = nullptr;
}

void RecordSet::moveFirst() {
    m_position = 0;
}

void RecordSet::moveNext() {
    // The position stops at rowCount(), where eof() holds, however often this is called.
    if (m_position < rowCount())
        ++m_position;
}

bool RecordSet::eof() const {
    return m_position >= rowCount();
}

const Value& RecordSet::at(int column) const {
    // Static because a reference to it is returned and must stay valid after the call.
    static const Value null;
    if (eof() || column < 0)
        return null;
    return m_table->at(m_order[m_position], column);
}

const std::vector<Value>& RecordSet::columnInOrder(int column) {
    // Every negative column shares the entry -1, so the all-Null vector is made once.
    std::shared_ptr<const std::vector<Value>>& cells = m_columnsInOrder[std::max(column, -1)];
    if (!cells) {
        auto made = std::make_shared<std::vector<Value>>(m_order.size());
        if (column >= 0) {
            // Read down the table, each cell written to its place: the reads go in turn.
            std::vector<int> positionOfRow(m_order.size());
            // Inverts m_order: {2, 0, 1} puts row 2 at position 0, row 0 at 1 and row 1 at 2,
            // which gives {1, 2, 0}.
            for (size_t position = 0; position < m_order.size(); ++position)
                positionOfRow[static_cast<size_t>(m_order[position])] = static_cast<int>(position);
            for (size_t row = 0; row < positionOfRow.size(); ++row)
                (*made)[static_cast<size_t>(positionOfRow[row])] =
                    m_table->at(static_cast<int>(row), column);
        }
        cells = std::move(made);
    }
    return *cells;
}

const DistinctInOrder& RecordSet::distinctInOrder(int column) {
    std::shared_ptr<const DistinctInOrder>& distinct = m_distinctInOrder[std::max(column, -1)];
    if (!distinct) {
        auto made = std::make_shared<DistinctInOrder>();
        // Every position starts as Null; for a negative column that is the final result, with no
        // values.
        made->ofPosition.assign(m_order.size(), ColumnValues::null);
        if (column >= 0) {
            const ColumnValues values(*m_table, column);
            for (size_t position = 0; position < m_order.size(); ++position)
                made->ofPosition[position] = values.ofRow()[static_cast<size_t>(m_order[position])];
            made->values = values.values();
        }
        distinct = std::move(made);
    }
    return *distinct;
}

Value RecordSet::field(QStringView name) const {
    if (eof())
        return Value();
    const int column = m_table->columnIndex(name);
    if (column < 0)
        return Value();
    return m_table->at(m_order[m_position], column);
}
