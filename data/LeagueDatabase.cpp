// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LeagueDatabase.h"

// Gives nullptr when no name matches. A later addTable may leave the pointer dangling.
const Table* LeagueDatabase::table(QStringView name) const {
    for (const Table& table : m_tables) {
        if (table.name().compare(name, Qt::CaseInsensitive) == 0)
            return &table;
    }
    return nullptr;
}
