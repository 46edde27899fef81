#include "data/LeagueReader.h"

#include "data/JetFileReader.h"

ReadResult readLeagueFile(const QString& path) {
    return readLeagueTables(path, leagueSchema());
}

ReadResult readLeagueFromMemory(QByteArrayView, const QString& path) {
    ReadResult result;
    result.error = QStringLiteral("No se puede abrir la base de datos %1.").arg(path);
    return result;
}

ReadResult readLeagueTables(const QString& path, std::span<const TableSpec> tables) {
    ReadResult result;
    JetFileReader file;
    result.error = file.open(path);
    if (!result.ok())
        return result;
    for (const TableSpec& spec : tables) {
        MdbCatalogEntry* entry = file.findTable(spec.name);
        if (!entry) {
            result.error = QStringLiteral("La base de datos %1 no sirve: falta la tabla «%2».")
                               .arg(path, spec.name);
            return result;
        }
        QStringList needed;
        for (const FieldSpec& field : spec.fields)
            needed.append(field.name);
        Table table;
        result.error = file.readTable(entry, needed, table);
        if (!result.ok())
            return result;
        result.database.addTable(std::move(table));
    }
    return result;
}
