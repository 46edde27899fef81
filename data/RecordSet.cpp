#include "data/RecordSet.h"

#include "data/Collation.h"

#include <algorithm>
#include <numeric>

namespace {

// One field of one row reduced to what the order needs: Null first, then numbers, then texts.
struct SortCell {
    enum Kind : unsigned char { Null, Number, Text };
    Kind kind = Null;
    double number = 0;
    quint32 keyStart = 0; // the text's collation key in the shared pool
    quint32 keyLength = 0;
};

int compareCells(const SortCell& a, const SortCell& b, const std::vector<char32_t>& pool) {
    if (a.kind != b.kind)
        return a.kind < b.kind ? -1 : 1;
    if (a.kind == SortCell::Number)
        return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
    if (a.kind == SortCell::Text) {
        const char32_t* keyA = pool.data() + a.keyStart;
        const char32_t* keyB = pool.data() + b.keyStart;
        const auto order = std::lexicographical_compare_three_way(keyA, keyA + a.keyLength, keyB,
                                                                  keyB + b.keyLength);
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
    return 0;
}

} // namespace

RecordSet::RecordSet(const Table& table, std::vector<SortKey> orderBy)
    : m_table(&table)
    , m_order(static_cast<size_t>(table.rowCount()))
    , m_index(std::make_shared<RecordSetIndex>(table)) {
    std::iota(m_order.begin(), m_order.end(), 0);

    std::vector<int> columns;
    for (const SortKey& key : orderBy) {
        const int column = table.columnIndex(key.field);
        if (column >= 0)
            columns.push_back(column);
    }
    if (columns.empty())
        return;

    // Collation keys are computed once per cell, so the sort itself only compares arrays.
    const size_t width = columns.size();
    std::vector<SortCell> cells(m_order.size() * width);
    std::vector<char32_t> pool;
    for (int row = 0; row < table.rowCount(); ++row) {
        for (size_t c = 0; c < width; ++c) {
            const Value& value = table.at(row, columns[c]);
            SortCell& cell = cells[row * width + c];
            if (value.isNumber()) {
                cell.kind = SortCell::Number;
                cell.number = value.toNumber();
            } else if (value.isText()) {
                cell.kind = SortCell::Text;
                cell.keyStart = static_cast<quint32>(pool.size());
                appendSpanishKey(value.textView(), pool);
                cell.keyLength = static_cast<quint32>(pool.size()) - cell.keyStart;
            }
        }
    }

    std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
        const SortCell* cellsA = &cells[a * width];
        const SortCell* cellsB = &cells[b * width];
        for (size_t c = 0; c < width; ++c) {
            if (const int order = compareCells(cellsA[c], cellsB[c], pool))
                return order < 0;
        }
        return false;
    });
}

bool RecordSet::findFirst(const Condition& condition) {
    return findFrom(0, condition);
}

bool RecordSet::findNext(const Condition& condition) {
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
    if (m_walked != condition.node()) {
        m_walkedRows = m_index->find(condition, m_order);
        m_walked = condition.node();
    }
    const qint32* next = std::lower_bound(m_walkedRows.begin(), m_walkedRows.end(), position);
    return next == m_walkedRows.end() ? -1 : *next;
}

int RecordSet::scanFind(int position, const Condition& condition) const {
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
    m_indexed = indexed;
    m_walked.reset();
    m_walkedRows = Positions();
}

void RecordSet::moveFirst() {
    m_position = 0;
}

void RecordSet::moveNext() {
    if (m_position < rowCount())
        ++m_position;
}

bool RecordSet::eof() const {
    return m_position >= rowCount();
}

Value RecordSet::field(QStringView name) const {
    if (eof())
        return Value();
    const int column = m_table->columnIndex(name);
    if (column < 0)
        return Value();
    return m_table->at(m_order[m_position], column);
}
