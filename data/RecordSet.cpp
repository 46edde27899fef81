#include "data/RecordSet.h"

#include "data/Collation.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <unordered_map>

namespace {

// The rank of each row's value in one sort column: Null 0, then the numbers by value, then the
// texts in Spanish order; values that the order cannot tell apart share a rank. Each distinct
// value is ranked once, so sorting the rows compares small numbers only.
std::vector<quint32> columnRanks(const Table& table, int column) {
    const int rows = table.rowCount();
    std::vector<qint64> distinctOf(static_cast<size_t>(rows), -1); // -1: Null
    std::vector<double> numbers;
    std::vector<QStringView> texts;
    std::map<double, qint64> numberIds;
    // Texts read from a file share one copy per distinct text, so most look-ups go by address.
    std::unordered_map<const QChar*, qint64> textIds;
    for (int row = 0; row < rows; ++row) {
        const Value& value = table.at(row, column);
        if (value.isNumber()) {
            const auto [found, added] = numberIds.try_emplace(value.toNumber(), numbers.size());
            if (added)
                numbers.push_back(value.toNumber());
            distinctOf[row] = found->second;
        } else if (value.isText()) {
            const QStringView text = value.textView();
            const auto [found, added] = textIds.try_emplace(text.data(), texts.size());
            if (added || texts[found->second].size() != text.size()) {
                found->second = static_cast<qint64>(texts.size());
                texts.push_back(text);
            }
            distinctOf[row] = -2 - found->second; // texts below -1
        }
    }

    std::vector<quint32> numberRank(numbers.size());
    quint32 rank = 1;
    for (auto& [number, id] : numberIds)
        numberRank[id] = rank++;

    std::vector<char32_t> pool;
    std::vector<std::pair<size_t, size_t>> keys; // start and end of each text's key in the pool
    for (const QStringView text : texts) {
        const size_t keyStart = pool.size();
        appendSpanishKey(text, pool);
        keys.emplace_back(keyStart, pool.size());
    }
    const auto compareKeys = [&](size_t a, size_t b) {
        return std::lexicographical_compare_three_way(
            pool.begin() + keys[a].first, pool.begin() + keys[a].second,
            pool.begin() + keys[b].first, pool.begin() + keys[b].second);
    };
    std::vector<size_t> textOrder(texts.size());
    std::iota(textOrder.begin(), textOrder.end(), 0);
    std::sort(textOrder.begin(), textOrder.end(),
              [&](size_t a, size_t b) { return compareKeys(a, b) < 0; });
    std::vector<quint32> textRank(texts.size());
    for (size_t i = 0; i < textOrder.size(); ++i) {
        if (i > 0 && compareKeys(textOrder[i - 1], textOrder[i]) != 0)
            ++rank;
        textRank[textOrder[i]] = rank;
    }

    std::vector<quint32> ranks(static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        const qint64 id = distinctOf[row];
        ranks[row] = id == -1 ? 0 : id >= 0 ? numberRank[id] : textRank[-2 - id];
    }
    return ranks;
}

} // namespace

RecordSet::RecordSet(const Table& table, std::vector<SortKey> orderBy)
    : m_table(&table)
    , m_order(static_cast<size_t>(table.rowCount()))
    , m_index(std::make_shared<RecordSetIndex>(table)) {
    std::iota(m_order.begin(), m_order.end(), 0);

    std::vector<std::vector<quint32>> ranks;
    for (const SortKey& key : orderBy) {
        const int column = table.columnIndex(key.field);
        if (column >= 0)
            ranks.push_back(columnRanks(table, column));
    }
    if (ranks.empty())
        return;
    std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
        for (const std::vector<quint32>& column : ranks) {
            if (column[a] != column[b])
                return column[a] < column[b];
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

const Value& RecordSet::at(int column) const {
    static const Value null;
    if (eof() || column < 0)
        return null;
    return m_table->at(m_order[m_position], column);
}

Value RecordSet::field(QStringView name) const {
    if (eof())
        return Value();
    const int column = m_table->columnIndex(name);
    if (column < 0)
        return Value();
    return m_table->at(m_order[m_position], column);
}
