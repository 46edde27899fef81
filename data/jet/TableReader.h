// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Table.h"
#include "data/jet/LongValueReader.h"
#include "data/jet/RowCracker.h"
#include "data/jet/TableDefinition.h"
#include "data/jet/TextDecoder.h"

#include <QString>
#include <vector>

namespace jet {

class DatabaseFile;

// Reads every row of one table into a Table, with the columns chosen, in the pages its usage
// map lists. Each page must be a data page of this table, and the rows found must be the rows
// the definition declares.
class TableReader {
public:
    TableReader(const DatabaseFile& file, const TableDefinition& definition, QString name);

    // `chosen` holds indexes into the definition's columns, `columns` how the table types
    // them; the table is replaced. The problem, naming the table, or an empty text.
    QString read(const std::vector<int>& chosen, std::vector<Column> columns, Table& table);

private:
    // The last text each chosen column held, by its stored bytes: a column often repeats the
    // text of the row before (a season, a matchday, a club), which then costs one comparison.
    struct LastText {
        const uchar* stored = nullptr;
        int length = -1;
        Value text;
    };

    QString readPage(quint32 number, const std::vector<int>& chosen, Table& table);
    bool decode(const ColumnDefinition& column, const uchar* row, const FieldBytes& field,
                LastText& last, Value& value, QString& why);

    const DatabaseFile& m_file;
    const TableDefinition& m_definition;
    QString m_name;
    RowCracker m_cracker;
    TextDecoder m_texts;
    LongValueReader m_longValues;
    std::vector<FieldBytes> m_fields;
    std::vector<LastText> m_lastTexts;
    quint32 m_rowsFound = 0;
};

} // namespace jet
