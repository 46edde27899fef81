// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LeagueReader.h"

#include "data/OwnThread.h"
#include "data/jet/Database.h"

namespace {

ReadResult readTables(const jet::Database& database, QString opened,
                      std::span<const TableSpec> tables) {
    ReadResult result;
    result.error = std::move(opened);
    if (!result.ok())
        return result;
    // Each table on a thread of its own; the first problem in the schema's order is told.
    struct Reading {
        Table table;
        QString problem;
    };
    std::vector<std::future<Reading>> readings;
    for (const TableSpec& spec : tables) {
        QStringList needed;
        for (const FieldSpec& field : spec.fields)
            needed.append(field.name);
        readings.push_back(onOwnThread([&database, name = spec.name, needed] {
            Reading reading;
            reading.problem = database.readLeagueTable(name, needed, reading.table);
            return reading;
        }));
    }
    for (std::future<Reading>& future : readings) {
        Reading reading = future.get();
        if (result.ok())
            result.error = std::move(reading.problem);
        if (result.ok())
            result.database.addTable(std::move(reading.table));
    }
    if (!result.ok())
        result.database = LeagueDatabase();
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
