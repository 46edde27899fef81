// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LeagueReader.h"

#include "data/jet/Database.h"

namespace {

ReadResult readTables(const jet::Database& database, QString opened,
                      std::span<const TableSpec> tables) {
    ReadResult result;
    result.error = std::move(opened);
    if (!result.ok())
        return result;
    for (const TableSpec& spec : tables) {
        QStringList needed;
        for (const FieldSpec& field : spec.fields)
            needed.append(field.name);
        Table table;
        result.error = database.readLeagueTable(spec.name, needed, table);
        if (!result.ok()) {
            result.database = LeagueDatabase();
            return result;
        }
        result.database.addTable(std::move(table));
    }
    return result;
}

} // namespace

ReadResult readLeagueFile(const QString& path) {
    return readLeagueTables(path, leagueSchema());
}

ReadResult readLeagueFromMemory(QByteArrayView bytes, const QString& path) {
    jet::Database database;
    QString opened = database.open(bytes, path);
    return readTables(database, std::move(opened), leagueSchema());
}

ReadResult readLeagueTables(const QString& path, std::span<const TableSpec> tables) {
    jet::Database database;
    QString opened = database.open(path);
    return readTables(database, std::move(opened), tables);
}
