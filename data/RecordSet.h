// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Collation.h"
#include "data/Condition.h"
#include "data/RecordSetIndex.h"
#include "data/Table.h"

#include <QString>
#include <map>
#include <memory>
#include <vector>

// One ORDER BY term of a record set's query.
struct SortKey {
    QString field;
    TextOrder order = TextOrder::Keys; // of its texts
};

// One column's distinct values in a record set's order: each position's value as the index of
// one cell holding it, so that a walk can count by value in a plain array.
struct DistinctInOrder {
    std::vector<qint32> ofPosition;   // an index into values, or -1 for Null
    std::vector<const Value*> values; // one cell of each distinct value
};

// A read-only, ordered view over one table with a current row, searched with conditions.
// Rows come in the order of the sort keys: texts in each key's order (keys or names), numbers
// numerically and before texts, Null before every value; rows that compare equal keep the
// order in which the table holds them.
// Searches are answered from indexes built on first use of each field, so a walk visits only
// its matching rows; a scan of every row gives the same answers and is kept for comparison.
class RecordSet {
public:
    // A record set over no table: no rows, every field Null. It stands in until a league's
    // record sets are moved into its place.
    RecordSet();
    RecordSet(const Table& table, std::vector<SortKey> orderBy);

    // The first row in order that meets the condition becomes current; false and noMatch()
    // when none does, and then there is no current row (eof(), every field Null).
    bool findFirst(const Condition& condition);
    // The next such row after the current one becomes current.
    bool findNext(const Condition& condition);
    bool noMatch() const { return m_noMatch; }

    void moveFirst();
    void moveNext();
    bool eof() const;

    // The current row's value of a field (case-insensitive name); Null without a current row
    // or when the table has no such field.
    Value field(QStringView name) const;
    // A field's column, found once before a walk and read with at() on every row; -1 when
    // the table has no such field.
    int column(QStringView name) const { return m_table->columnIndex(name); }
    // The current row's value in a column from column(); Null without a current row or for
    // -1. The value lives as long as the table.
    const Value& at(int column) const;
    // One column's cells in the record set's order, made on first use and kept: a walk over
    // many rows reads a position's cell there, one after another, instead of from all over
    // the table. All Null for -1.
    const std::vector<Value>& columnInOrder(int column);
    // The same column's distinct values (as ColumnValues tells them apart), made on first use
    // and kept. All Null for -1.
    const DistinctInOrder& distinctInOrder(int column);
    // The current row's place in the order; rowCount() without a current row.
    int position() const { return m_position; }

    int rowCount() const { return static_cast<int>(m_order.size()); }
    // The table row at a position in order. Reading rows this way moves no current row, so
    // it can run on another thread beside the record set's own use.
    int tableRow(int position) const { return m_order[static_cast<size_t>(position)]; }
    const Table& table() const { return *m_table; }

    // Whether searches use the indexes (the default) or test every row in turn.
    void setIndexed(bool indexed);

private:
    bool findFrom(int position, const Condition& condition);
    int indexedFind(int position, const Condition& condition);
    int scanFind(int position, const Condition& condition) const;

    const Table* m_table;
    std::vector<int> m_order; // table row of each position
    int m_position = 0;       // index into m_order; rowCount() means past the end
    bool m_noMatch = false;
    bool m_indexed = true;
    std::shared_ptr<RecordSetIndex> m_index;
    // The rows of the condition being walked, so each next search is one look-up.
    std::shared_ptr<const Condition::Node> m_walked;
    Positions m_walkedRows;
    const qint32* m_walkedNext = nullptr; // the walked row after the one found last
    std::map<int, std::shared_ptr<const std::vector<Value>>> m_columnsInOrder;
    std::map<int, std::shared_ptr<const DistinctInOrder>> m_distinctInOrder;
};
