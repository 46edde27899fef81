// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

namespace jet {

class DatabaseFile;

// One object the catalog (MSysObjects) lists as a table.
struct CatalogEntry {
    QString name;
    quint32 definitionPage = 0;
    bool user = false; // not a system table
};

// The tables the catalog lists, read from MSysObjects, whose definition is always on page 2.
class Catalog {
public:
    // The problem, naming the file, or an empty text with `tables` filled in the catalog's
    // order.
    static QString read(const DatabaseFile& file, std::vector<CatalogEntry>& tables);
};

} // namespace jet
