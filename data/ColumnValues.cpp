// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ColumnValues.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Numbers by value, NaN after every number and equal to itself, so the order stays strict.
bool numberLess(double a, double b) {
    return !std::isnan(a) && (std::isnan(b) || a < b);
}

} // namespace

ColumnValues::ColumnValues(const Table& table, int column)
    : m_ofRow(static_cast<size_t>(table.rowCount()), null) {
    QHash<double, qint32> numbers;
    // Each copy of a text met, with its length, so a look-up needs no comparison of content.
    QHash<const QChar*, std::pair<qsizetype, qint32>> copies;
    QHash<QStringView, qint32> contents;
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
        if (lastValue != null && text.data() == last.data() && text.size() == last.size()) {
            value = lastValue;
            continue;
        }
        const auto copy = copies.constFind(text.data());
        if (copy != copies.constEnd() && copy->first == text.size()) {
            value = copy->second;
        } else {
            auto found = contents.constFind(text);
            if (found == contents.constEnd()) {
                found = contents.insert(text, qint32(m_values.size()));
                m_values.push_back(&cell);
            }
            value = *found;
            if (copy == copies.constEnd())
                copies.insert(text.data(), {text.size(), value});
        }
        last = text;
        lastValue = value;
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
