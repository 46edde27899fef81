// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Table.h"
#include "data/jet/TableDefinition.h"

#include <QString>
#include <span>
#include <vector>

namespace jet {

class DatabaseFile;

// Reads every row of one table into a Table, with the columns chosen, in the pages its usage
// map lists. Each page must be a data page of this table, and the rows found must be the rows
// the definition declares. A large table is read in runs of pages side by side; what it holds,
// and the problem told of a damaged one, are those of reading it page after page.
class TableReader {
public:
    TableReader(const DatabaseFile& file, const TableDefinition& definition, QString name);

    // `chosen` holds indexes into the definition's columns, `columns` how the table types
    // them; the table is replaced. The problem, naming the table, or an empty text.
    QString read(const std::vector<int>& chosen, std::vector<Column> columns, Table& table);

private:
    // Where each page's rows begin in the table, in the order of the pages, and the end of
    // the last; the pages end at the first one found damaged, or at the row past the rows
    // declared. The problem then, or an empty text.
    QString countRows(const std::vector<quint32>& pages, std::vector<int>& firstRows) const;
    // The pages' rows cracked and decoded; the problem of the first row that cannot be.
    QString readRows(std::span<const quint32> pages, const std::vector<int>& firstRows,
                     const std::vector<int>& chosen, Table& table) const;
    // How many runs of pages to read side by side.
    int runsFor(size_t pageCount, const std::vector<int>& chosen) const;

    const DatabaseFile& m_file;
    const TableDefinition& m_definition;
    QString m_name;
};

} // namespace jet
