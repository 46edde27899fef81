// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoryTables.h"

// Text cells are turned into typed tables, and record sets are read back as joined strings, so a
// test can state both its input and its expected rows as plain text. The table builder passes each
// cell through the cell parser, and both walks print fields through its counterpart, so Null is
// "~" in both directions. A number loses its "#" on the way back: "#12" goes in and "12" comes
// out.
Value cellValue(const QString& cell) {
    if (cell == u"~")
        return Value();
    if (cell.startsWith(u'#'))
        return Value::number(cell.mid(1).toDouble());
    return Value::text(cell);
}

QString shownValue(const Value& value) {
    return value.isNull() ? QStringLiteral("~") : value.toText();
}

Table memoryTable(const QString& name, const QStringList& header, const QList<QStringList>& rows) {
    std::vector<Column> columns;
    for (const QString& field : header) {
        if (field.startsWith(u'#'))
            columns.push_back({field.mid(1), ColumnType::Long});
        else
            columns.push_back({field, ColumnType::Text});
    }
    Table table(name, std::move(columns));
    for (const QStringList& cells : rows) {
        std::vector<Value> row;
        for (const QString& cell : cells)
            row.push_back(cellValue(cell));
        table.appendRow(std::move(row));
    }
    return table;
}

namespace {

QString currentRow(const RecordSet& records, const QStringList& fields) {
    QStringList values;
    for (const QString& field : fields)
        values.append(shownValue(records.field(field)));
    return values.join(u'|');
}

} // namespace

QStringList walkRows(RecordSet& records, const QStringList& fields) {
    QStringList rows;
    // The bound lets through one row more than the set holds: with 3 rows a walk that never
    // reaches the end stops at 4, which a comparison then shows.
    for (records.moveFirst(); !records.eof() && rows.size() <= records.rowCount();
         records.moveNext())
        rows.append(currentRow(records, fields));
    return rows;
}

QStringList findRows(RecordSet& records, const Condition& condition, const QStringList& fields) {
    QStringList rows;
    // A walk that never ends shows as one row too many instead of hanging the test.
    for (records.findFirst(condition); !records.noMatch() && rows.size() <= records.rowCount();
         records.findNext(condition))
        rows.append(currentRow(records, fields));
    return rows;
}
