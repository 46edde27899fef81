// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ColumnValues.h"

#include <QHash>
#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

namespace {

// Numbers by value, NaN after every number and equal to itself, so the order stays strict.
bool numberLess(double a, double b) {
    return !std::isnan(a) && (std::isnan(b) || a < b);
}

// The texts met, by their copy (where its characters are, and how many): the reader holds each
// distinct text once, so a copy is a distinct text, found without reading its characters. Two
// copies of one text (made elsewhere) become two values that every order ranks alike.
class CopyTable {
public:
    // The value of the copy, or `next` for a copy not met before, which it becomes.
    qint32 valueOf(QStringView text, qint32 next) {
        if (m_count * 2 >= m_slots.size())
            grow();
        for (size_t at = slotOf(text.data());; at = (at + 1) & (m_slots.size() - 1)) {
            Slot& slot = m_slots[at];
            if (slot.value == ColumnValues::null) {
                slot = {text.data(), text.size(), next};
                ++m_count;
                return next;
            }
            if (slot.data == text.data() && slot.size == text.size())
                return slot.value;
        }
    }

private:
    struct Slot {
        const QChar* data = nullptr;
        qsizetype size = 0;
        qint32 value = ColumnValues::null;
    };

    // Fibonacci hashing: the product's top bits spread the aligned addresses over the table.
    size_t slotOf(const QChar* data) const {
        return static_cast<size_t>((reinterpret_cast<quintptr>(data) * 0x9E3779B97F4A7C15ull) >>
                                   m_shift);
    }

    void grow() {
        std::vector<Slot> old = std::move(m_slots);
        m_slots.assign(old.empty() ? 256 : old.size() * 2, Slot());
        m_shift = 64 - std::countr_zero(m_slots.size());
        m_count = 0;
        for (const Slot& slot : old) {
            if (slot.value != ColumnValues::null)
                valueOf(QStringView(slot.data, slot.size), slot.value);
        }
    }

    std::vector<Slot> m_slots;
    size_t m_count = 0;
    int m_shift = 64;
};

} // namespace

ColumnValues::ColumnValues(const Table& table, int column)
    : m_ofRow(static_cast<size_t>(table.rowCount()), null) {
    QHash<double, qint32> numbers;
    CopyTable copies;
    // Neighbouring rows often hold the same copy.
    QStringView last;
    qint32 lastValue = null;
    for (int row = 0; row < table.rowCount(); ++row) {
        const Value& cell = table.at(row, column);
        qint32& value = m_ofRow[row];
        if (cell.isNumber()) {
            auto found = numbers.constFind(cell.toNumber());
            if (found == numbers.constEnd()) {
                found = numbers.insert(cell.toNumber(), qint32(m_values.size()));
                m_values.push_back(&cell);
            }
            value = *found;
            continue;
        }
        if (!cell.isText())
            continue;
        const QStringView text = cell.textView();
        if (lastValue == null || text.data() != last.data() || text.size() != last.size()) {
            last = text;
            lastValue = copies.valueOf(text, qint32(m_values.size()));
            if (lastValue == qint32(m_values.size()))
                m_values.push_back(&cell);
        }
        value = lastValue;
    }
}

std::vector<quint32> ColumnValues::sortRanks(TextOrder order) const {
    std::vector<qint32> numbers;
    std::vector<qint32> texts;
    std::vector<QStringView> textViews;
    for (qint32 value = 0; value < static_cast<qint32>(m_values.size()); ++value) {
        if (m_values[value]->isNumber()) {
            numbers.push_back(value);
        } else {
            texts.push_back(value);
            textViews.push_back(m_values[value]->textView());
        }
    }
    std::vector<quint32> ranks(m_values.size());
    const auto numberOf = [&](qint32 value) {
        return m_values[value]->toNumber();
    };
    std::sort(numbers.begin(), numbers.end(),
              [&](qint32 a, qint32 b) { return numberLess(numberOf(a), numberOf(b)); });
    quint32 rank = 0; // Null's
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i == 0 || numberLess(numberOf(numbers[i - 1]), numberOf(numbers[i])))
            ++rank;
        ranks[numbers[i]] = rank;
    }
    const std::vector<quint32> textRanks = rankTexts(textViews, order);
    for (size_t i = 0; i < texts.size(); ++i)
        ranks[texts[i]] = rank + 1 + textRanks[i];
    return ranks;
}

void sortByRank(std::vector<qint32>& items, const std::vector<quint32>& rankOf, quint32 rankCount) {
    std::vector<qint32> start(static_cast<size_t>(rankCount) + 1, 0);
    for (const qint32 item : items)
        ++start[rankOf[item] + 1];
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<qint32> sorted(items.size());
    for (const qint32 item : items)
        sorted[start[rankOf[item]]++] = item;
    items = std::move(sorted);
}
