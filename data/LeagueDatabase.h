// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Table.h"

#include <utility>
#include <vector>

// The tables of one league file, as read. Table names match without regard to case.
class LeagueDatabase {
public:
    LeagueDatabase() = default;
    // Takes the tables where they are: moving a vector keeps its elements in place, so what
    // points at one of them still does.
    explicit LeagueDatabase(std::vector<Table> tables)
        : m_tables(std::move(tables)) {}

    void addTable(Table table) { m_tables.push_back(std::move(table)); }
    const Table* table(QStringView name) const;
    const std::vector<Table>& tables() const { return m_tables; }
    // Hands the tables over, leaving none.
    std::vector<Table> takeTables() { return std::exchange(m_tables, {}); }

private:
    std::vector<Table> m_tables;
};
