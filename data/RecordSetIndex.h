// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/ColumnValues.h"
#include "data/Condition.h"

#include <QtGlobal>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class Table;

// Record-set positions in ascending order: a run of one index, or a list of their own.
class Positions {
public:
    Positions() = default;
    Positions(const qint32* first, const qint32* last)
        : m_first(first)
        , m_last(last) {}
    explicit Positions(std::vector<qint32> owned);

    const qint32* begin() const { return m_first; }
    const qint32* end() const { return m_last; }
    qsizetype size() const { return m_last - m_first; }
    bool empty() const { return m_first == m_last; }

private:
    std::shared_ptr<const std::vector<qint32>> m_owned;
    const qint32* m_first = nullptr;
    const qint32* m_last = nullptr;
};

// Sorted indexes over the rows of one record set, each built on first use for the field (or
// the slice of it) that a condition tests. They answer a condition with the positions of its
// rows without a scan: the rows the scan finds, in record-set order. An index holds one 32-bit
// position per row and nothing else; keys are read back from the table while searching. Each is
// built by ranking the column's distinct values and counting the rows of each rank.
class RecordSetIndex {
public:
    explicit RecordSetIndex(const Table& table);

    // The positions, ascending, of the rows that meet the condition; `order` is the record
    // set's table row of each position, the same on every call.
    Positions find(const Condition& condition, const std::vector<int>& order);

private:
    // What one index orders the rows by: the folded text form of a field (or a slice of it),
    // that text form read as a number, or the field's number.
    struct Key {
        enum class By { TextForm, TextFormNumber, Number };
        By by = By::TextForm;
        int column = -1;
        int first = 1;
        int last = 1;
        auto operator<=>(const Key&) const = default;
    };
    struct CellKinds {
        bool text = false;
        bool number = false;
    };

    Positions find(const Condition::Node& node);
    Positions findText(const Key& key, const QString& text, bool prefix);
    Positions findNumber(const Key& key, double number);
    Positions onlyTextCells(const Positions& positions, int column) const;
    const std::vector<qint32>& index(const Key& key);
    // The distinct values of a column, found once for every index a search builds on it.
    const ColumnValues& distinctValues(int column);
    std::vector<qint32> buildTextIndex(const Key& key, const ColumnValues& distinct) const;
    std::vector<qint32> buildNumberIndex(const Key& key, const ColumnValues& distinct) const;
    std::vector<qint32> layOut(const ColumnValues& values, const std::vector<qint32>& groupOf,
                               quint32 groupCount) const;
    std::optional<double> numberKey(const Key& key, int position) const;
    CellKinds cellKinds(int column);

    const Table* m_table;
    const std::vector<int>* m_order = nullptr; // the current find's order
    std::map<Key, std::vector<qint32>> m_indexes;
    std::map<int, ColumnValues> m_distinct; // while one find builds indexes
    std::map<int, CellKinds> m_cellKinds;
};
