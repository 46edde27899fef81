// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/jet/Database.h"

#include "data/jet/Catalog.h"
#include "data/jet/DatabaseFile.h"
#include "data/jet/TableDefinition.h"
#include "data/jet/TableReader.h"

#include <optional>

namespace jet {

namespace {

// How the league's model types a column; nullopt for the types it holds no values of.
std::optional<ColumnType> leagueType(Type type) {
    // With no default label, a compiler that warns about unhandled enum values will point here
    // when Type grows.
    switch (type) {
    case Type::Boolean:
    case Type::Byte:
        return ColumnType::Byte;
    case Type::Integer:
        return ColumnType::Integer;
    case Type::Long:
        return ColumnType::Long;
    case Type::Single:
    case Type::Double:
    case Type::Currency:
    case Type::Numeric:
        return ColumnType::Double;
    case Type::Text:
    case Type::Memo:
        return ColumnType::Text;
    case Type::DateTime:
    case Type::Binary:
    case Type::Ole:
    case Type::Guid:
        break;
    }
    return std::nullopt;
}

// How a whole-table read types a column.
ColumnType contentsType(Type type) {
    // The cases name just the types that leagueType turns down; the others take its answer, and a
    // type neither switch names ends as Bytes.
    switch (type) {
    case Type::DateTime:
        return ColumnType::Double;
    case Type::Guid:
        return ColumnType::Text;
    case Type::Binary:
    case Type::Ole:
        return ColumnType::Bytes;
    default:
        return leagueType(type).value_or(ColumnType::Bytes);
    }
}

Column modelColumn(const ColumnDefinition& column, ColumnType type, bool jet4) {
    // Jet4 counts a text column's length in bytes, two to a character, so 100 becomes 50; in Jet3
    // a character is one byte and 100 stays. Columns of other types get 255.
    const int length =
        column.type() == Type::Text ? (jet4 ? column.length / 2 : column.length) : 255;
    return {column.name, type, length};
}

QString unknownType(const DatabaseFile& file, const QString& column, QStringView table) {
    return file.unusable(QStringLiteral("el campo «%1» de la tabla «%2» es de un tipo que el "
                                        "programa no sabe leer")
                             .arg(column, table));
}

QString notOpen() {
    return QStringLiteral("No hay ninguna base de datos abierta.");
}

} // namespace

// The state of one open database. The entries userTable returns point into `tables`, so they are
// good only while this object lives and the vector stays unchanged.
struct Database::Open {
    std::unique_ptr<DatabaseFile> file;
    std::vector<CatalogEntry> tables;

    const CatalogEntry* userTable(QStringView name) const {
        // System tables are passed over, so asking for one by name gives nullptr just as a missing
        // table does. If names differ only in case, the first in the catalog's order wins.
        for (const CatalogEntry& entry : tables) {
            if (entry.user && entry.name.compare(name, Qt::CaseInsensitive) == 0)
                return &entry;
        }
        return nullptr;
    }
};

// These four are defaulted here because unique_ptr needs the complete Open to delete it, and the
// header only declares that type.
Database::Database() = default;
Database::~Database() = default;
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;

QString Database::open(const QString& path) {
    // The new Open replaces an earlier database before the file is tried, so a failed open leaves
    // nothing open, not the previous database.
    m_open = std::make_unique<Open>();
    return start(DatabaseFile::map(path, m_open->file));
}

QString Database::open(QByteArrayView bytes, const QString& path) {
    m_open = std::make_unique<Open>();
    return start(DatabaseFile::over(bytes, path, m_open->file));
}

// Both open methods end here. The catalog is read only if the file was accepted, and any problem
// drops the half-built Open. A non-null m_open between calls therefore means an accepted file with
// its catalog read, which the other methods rely on when they dereference `file`.
QString Database::start(QString problem) {
    if (problem.isEmpty())
        problem = Catalog::read(*m_open->file, m_open->tables);
    if (!problem.isEmpty())
        m_open.reset();
    return problem;
}

bool Database::isOpen() const {
    return m_open != nullptr;
}

bool Database::isJet4() const {
    return m_open && m_open->file->format().jet4;
}

QStringList Database::tableNames() const {
    QStringList names;
    if (m_open) {
        for (const CatalogEntry& entry : m_open->tables) {
            if (entry.user)
                names.append(entry.name);
        }
    }
    return names;
}

// The first step of both table reads. After an empty result the caller may use m_open without
// testing it, and `entry` points into the open catalog.
QString Database::definitionOf(QStringView name, const CatalogEntry*& entry,
                               TableDefinition& definition) const {
    if (!m_open)
        return notOpen();
    const DatabaseFile& file = *m_open->file;
    entry = m_open->userTable(name);
    if (!entry)
        return file.unusable(QStringLiteral("falta la tabla «%1»").arg(name));
    // The entry's name goes on from here, so later messages spell the table as the catalog does,
    // not as the caller did.
    return TableDefinition::read(file, entry->definitionPage, entry->name, definition);
}

QString Database::readTable(QStringView name, TableContents& contents) const {
    const CatalogEntry* entry = nullptr;
    TableDefinition definition;
    if (QString problem = definitionOf(name, entry, definition); !problem.isEmpty())
        return problem;
    const DatabaseFile& file = *m_open->file;
    std::vector<int> chosen;
    std::vector<Column> columns;
    // This list grows in step with `chosen`, so both describe the same columns in the same order.
    // An error further on can leave the contents partly filled; test the result before using them.
    contents.columns.clear();
    for (size_t i = 0; i < definition.columns.size(); ++i) {
        const ColumnDefinition& column = definition.columns[i];
        // The raw code is tested before type() is called for it. One unknown column stops the
        // whole read, before any row is read.
        if (!isKnownType(column.typeCode))
            return unknownType(file, column.name, entry->name);
        chosen.push_back(static_cast<int>(i));
        columns.push_back(modelColumn(column, contentsType(column.type()), file.format().jet4));
        contents.columns.push_back(
            {column.name, column.type(), column.length, column.precision, column.scale});
    }
    TableReader reader(file, definition, entry->name);
    return reader.read(chosen, std::move(columns), contents.table);
}

QString Database::readLeagueTable(QStringView name, const QStringList& needed, Table& table) const {
    const CatalogEntry* entry = nullptr;
    TableDefinition definition;
    if (QString problem = definitionOf(name, entry, definition); !problem.isEmpty())
        return problem;
    const DatabaseFile& file = *m_open->file;
    std::vector<int> chosen;
    std::vector<Column> columns;
    // `chosen` holds positions in the definition, while skipped columns leave no gap in the
    // result. With Long, DateTime and Text it becomes 0, 2, and the text is the second column
    // asked for, so callers should find columns by name.
    for (size_t i = 0; i < definition.columns.size(); ++i) {
        const ColumnDefinition& column = definition.columns[i];
        // An unknown type code and a known type without a league form both give nullopt and are
        // treated alike below.
        const std::optional<ColumnType> type =
            isKnownType(column.typeCode) ? leagueType(column.type()) : std::nullopt;
        if (!type) {
            // Only columns the definition has are compared with `needed`; a needed name that is
            // absent from the table brings no message from this loop.
            if (needed.contains(column.name, Qt::CaseInsensitive))
                return unknownType(file, column.name, entry->name);
            continue;
        }
        chosen.push_back(static_cast<int>(i));
        columns.push_back(modelColumn(column, *type, file.format().jet4));
    }
    TableReader reader(file, definition, entry->name);
    return reader.read(chosen, std::move(columns), table);
}

} // namespace jet
