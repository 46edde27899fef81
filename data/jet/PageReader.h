// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Table.h"
#include "data/jet/LongValueReader.h"
#include "data/jet/RowCracker.h"
#include "data/jet/TableDefinition.h"
#include "data/jet/TextDecoder.h"

#include <QString>
#include <span>
#include <vector>

namespace jet {

class DatabaseFile;

// Why a file is damaged when a row of the table cannot be found or cracked.
QString unreadableRow(const QString& table);

// Cracks and decodes the rows of a run of one table's data pages into their places in the
// table, with the columns chosen. The pages have been checked already: each is a data page of
// the table whose offset table and row slots lie where they must. Runs of the same table can
// be read side by side, each by a reader of its own, into rows of their own.
class PageReader {
public:
    PageReader(const DatabaseFile& file, const TableDefinition& definition, const QString& name);

    // Fills rows `firstRow` onwards from the pages' rows in turn, stopping before `endRow`.
    // True when every row read; otherwise problem() says why, of the first row that did not.
    bool read(std::span<const quint32> pages, int firstRow, int endRow,
              const std::vector<int>& chosen, Table& table);

    const QString& problem() const { return m_problem; }

private:
    // The last text each chosen column held, by its stored bytes: a column often repeats the
    // text of the row before (a season, a matchday, a club), which then costs one comparison.
    struct LastText {
        const uchar* stored = nullptr;
        int length = -1;
        Value text;
        int lookedUp = 0; // texts looked up, and how many of them were new to the reader
        int newTexts = 0;
    };

    bool fail(const QString& why);
    bool decode(const ColumnDefinition& column, const uchar* row, const FieldBytes& field,
                LastText& last, Value& value, QString& why);

    const DatabaseFile& m_file;
    const TableDefinition& m_definition;
    const QString& m_name;
    RowCracker m_cracker;
    TextDecoder m_texts;
    LongValueReader m_longValues;
    std::vector<FieldBytes> m_fields;
    std::vector<LastText> m_lastTexts;
    QString m_problem;
};

} // namespace jet
