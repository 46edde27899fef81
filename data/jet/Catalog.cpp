// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/jet/Catalog.h"

#include "data/jet/DatabaseFile.h"
#include "data/jet/TableDefinition.h"
#include "data/jet/TableReader.h"

namespace jet {

namespace {

// Reads the catalog with the same definition and row readers that serve the other tables, then
// turns its rows into entries. Four columns are picked by name and type and read in a fixed order,
// which the final loop relies on. A missing column or a failed read returns a message before
// `tables` is touched.
constexpr quint32 catalogPage = 2;
constexpr int tableObject = 1;
constexpr quint32 systemFlags = 0x80000002;
constexpr quint32 pageMask = 0x00FFFFFF;

} // namespace

QString Catalog::read(const DatabaseFile& file, std::vector<CatalogEntry>& tables) {
    QString unreadable = file.damaged(QStringLiteral("no se puede leer su catálogo de tablas"));
    const QString name = QStringLiteral("MSysObjects");
    TableDefinition definition;
    if (!TableDefinition::read(file, catalogPage, name, definition).isEmpty())
        return unreadable;

    // Id, Name, Type and Flags, wherever the definition has them.
    const std::vector<std::pair<QString, std::vector<Type>>> wanted = {
        {QStringLiteral("Id"), {Type::Long}},
        {QStringLiteral("Name"), {Type::Text}},
        {QStringLiteral("Type"), {Type::Integer, Type::Long}},
        {QStringLiteral("Flags"), {Type::Long}}};
    std::vector<int> chosen;
    std::vector<Column> columns;
    for (const auto& [field, types] : wanted) {
        int found = -1;
        for (size_t i = 0; i < definition.columns.size(); ++i) {
            const ColumnDefinition& column = definition.columns[i];
            // The type must fit as well as the name; a column with the right name and another type
            // counts as not found.
            if (column.name.compare(field, Qt::CaseInsensitive) == 0 &&
                std::find(types.begin(), types.end(), column.type()) != types.end()) {
                found = static_cast<int>(i);
                break;
            }
        }
        if (found < 0)
            return unreadable;
        chosen.push_back(found);
        columns.push_back({field, ColumnType::Double, 0});
    }
    Table rows;
    TableReader reader(file, definition, name);
    QString problem = reader.read(chosen, columns, rows);
    if (!problem.isEmpty())
        return problem;

    tables.clear();
    for (int r = 0; r < rows.rowCount(); ++r) {
        // Cells follow the order of `wanted`: 0 is Id, 1 Name, 2 Type, 3 Flags.
        const Value& type = rows.at(r, 2);
        // Only the low seven bits of Type are compared, so 1 and 129 both pass and 5 does not.
        if (!rows.at(r, 1).isText() || !type.isNumber() ||
            (static_cast<int>(type.toNumber()) & 0x7F) != tableObject)
            continue;
        // The step through qint64 keeps the bits of negative numbers, since a negative double cast
        // straight to quint32 is undefined: -2147483648 becomes 0x80000000, which in Flags marks a
        // system table.
        const auto id = static_cast<quint32>(static_cast<qint64>(rows.at(r, 0).toNumber()));
        const auto flags = static_cast<quint32>(static_cast<qint64>(rows.at(r, 3).toNumber()));
        // The mask drops the top byte of the Id: 0x01000005 gives page 5.
        tables.push_back({rows.at(r, 1).toText(), id & pageMask, (flags & systemFlags) == 0});
    }
    return QString();
}

} // namespace jet
