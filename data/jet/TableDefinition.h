// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/jet/TableContents.h"

#include <QString>
#include <vector>

namespace jet {

class DatabaseFile;

// One column as a table definition describes it, with where its value sits in a row.
struct ColumnDefinition {
    QString name;
    int typeCode = 0;    // as stored; may be a type the reader does not know
    int number = 0;      // its bit in a row's null mask
    int varIndex = 0;    // its entry in a row's variable offsets, variable columns only
    int fixedOffset = 0; // its place in a row's fixed area, fixed columns only
    int length = 0;      // declared length in bytes
    int precision = 0;
    int scale = 0;
    bool fixed = false;

    Type type() const { return static_cast<Type>(typeCode); }
};

// A table's definition, read from its chain of definition pages: the rows it declares, the
// pointer to its map of data pages and its columns, in the order of their numbers (the order
// the readers of the format list them in). Every column is checked to fit the rows the
// definition describes.
struct TableDefinition {
    quint32 page = 0;
    quint32 rowCount = 0;
    int maxColumns = 0;
    int varColumns = 0;
    quint32 usedPages = 0; // page << 8 | row of its usage map
    std::vector<ColumnDefinition> columns;

    // Fills `definition` from the chain starting at `page`; the problem, naming the table, or
    // an empty text.
    static QString read(const DatabaseFile& file, quint32 page, const QString& table,
                        TableDefinition& definition);
};

// Bytes a value of the type takes in the fixed area; 0 for the types without a fixed size.
int fixedSize(Type type);
// Whether the reader knows the type.
bool isKnownType(int typeCode);

} // namespace jet
