/*
 * Reads tables of a Jet database through libmdb into Table objects, checking sizes, page numbers
 * and row positions before relying on them. A reader is opened first, which checks the header,
 * opens the handle and loads the catalog; a table entry found in that catalog is then passed on to
 * be read. Text arrives through buffers bound to the columns, while numbers are decoded straight
 * from the current page. The handle and the page count set on opening serve every later step. An
 * empty string means success, and any other is the message to show.
 */
#include "data/JetFileReader.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

namespace {

constexpr int maxColumns = 256;
// libmdb reads no more than this many rows from one page.
constexpr qint64 maxRowsPerPage = 1000;
// Jet masks the flag bits out of a row's offset with this.
constexpr int rowOffsetMask = 0x1FFF;

// Ties a definition to its scope, so every early return in readTable frees it.
struct TableDefinitionDeleter {
    void operator()(MdbTableDef* definition) const { mdb_free_tabledef(definition); }
};
using TableDefinition = std::unique_ptr<MdbTableDef, TableDefinitionDeleter>;

// Booleans join Byte because readTable stores them as 0 or 1, and Money and Numeric become
// doubles. A type without a counterpart gives nullopt, which readTable turns into a skipped column
// or an error.
std::optional<ColumnType> columnType(int jetType) {
    switch (jetType) {
    case MDB_BOOL:
    case MDB_BYTE:
        return ColumnType::Byte;
    case MDB_INT:
        return ColumnType::Integer;
    case MDB_LONGINT:
        return ColumnType::Long;
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_MONEY:
    case MDB_NUMERIC:
        return ColumnType::Double;
    case MDB_TEXT:
    case MDB_MEMO:
        return ColumnType::Text;
    default:
        return std::nullopt;
    }
}

// Bytes a fixed-size number column takes in a row.
int storedSize(int jetType) {
    // Zero stands for the types without a fixed number in the row, such as Boolean, Text and Memo;
    // readTable skips its size check for them.
    switch (jetType) {
    case MDB_BYTE:
        return 1;
    case MDB_INT:
        return 2;
    case MDB_LONGINT:
    case MDB_FLOAT:
        return 4;
    case MDB_DOUBLE:
    case MDB_MONEY:
        return 8;
    case MDB_NUMERIC:
        return 17;
    default:
        return 0;
    }
}

// T must be four or eight bytes wide. The bits are put in host order as an integer first, then
// copied with memcpy, since reading them through a cast pointer would break the aliasing rules.
template <typename T> T bitsAs(const unsigned char* bytes) {
    using Bits = std::conditional_t<sizeof(T) == 4, quint32, quint64>;
    const Bits bits = qFromLittleEndian<Bits>(bytes);
    T value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Jet4's Numeric: a sign byte, then a 128-bit integer as four little-endian 32-bit words,
// the most significant first; the column's scale places the decimal point.
double numericValue(const unsigned char* bytes, int scale) {
    double value = 0;
    // Each step shifts what is gathered by 32 bits: words 0, 0, 1, 0 give 4294967296. With words
    // 0, 0, 0, 12345 and scale 2 the result is 123.45. Integers beyond 53 bits are rounded to the
    // nearest double.
    for (int word = 0; word < 4; ++word)
        value = value * 4294967296.0 + qFromLittleEndian<quint32>(bytes + 1 + 4 * word);
    for (int i = 0; i < scale; ++i)
        value /= 10;
    return (bytes[0] & 0x80) ? -value : value;
}

// Numbers come from the stored bytes, never through libmdb's text, which follows LC_NUMERIC.
double rawNumber(const MdbColumn* column, const unsigned char* bytes) {
    // The caller has checked that storedSize bytes lie within the page from here on; nothing is
    // checked again.
    switch (column->col_type) {
    case MDB_BYTE:
        return bytes[0];
    case MDB_INT:
        return qFromLittleEndian<qint16>(bytes);
    case MDB_LONGINT:
        return qFromLittleEndian<qint32>(bytes);
    case MDB_FLOAT:
        return bitsAs<float>(bytes);
    case MDB_DOUBLE:
        return bitsAs<double>(bytes);
    case MDB_MONEY:
        // Money is a 64-bit count of ten-thousandths, so a stored 12500 is 1.25.
        return static_cast<double>(qFromLittleEndian<qint64>(bytes)) / 10000;
    case MDB_NUMERIC:
        return numericValue(bytes, column->col_scale);
    default:
        return 0;
    }
}

// One column the reader keeps, and where libmdb leaves its value.
struct ReadColumn {
    MdbColumn* column;
    int index;              // in the table definition's column order
    std::vector<char> text; // bound buffer, Text and Memo only
    int textLength = 0;
};

} // namespace

// The handle is still null when open was never called or stopped at the header check.
JetFileReader::~JetFileReader() {
    if (m_mdb)
        mdb_close(m_mdb);
}

// Expects `why` as a clause without its full stop. Both arguments go in with one call, so a "%2"
// inside the path is not taken for a placeholder.
QString JetFileReader::damaged(const QString& why) const {
    return QStringLiteral("La base de datos %1 está dañada: %2.").arg(m_path, why);
}

// For a file that can be read but holds a field the program cannot use, as opposed to a damaged
// one.
QString JetFileReader::unusable(const QString& why) const {
    return QStringLiteral("La base de datos %1 no sirve: %2.").arg(m_path, why);
}

// The checks run from the general to the particular, so that a folder or a missing file gets its
// own message before anything is opened.
QString jetHeaderProblem(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("La base de datos %1 es una carpeta, no un archivo.").arg(path);
    if (!info.exists())
        return QStringLiteral("No se encuentra la base de datos %1.").arg(path);
    if (!info.isFile())
        return QStringLiteral("La base de datos %1 no es un archivo normal.").arg(path);
    if (!info.isReadable())
        return QStringLiteral("No hay permiso para leer la base de datos %1.").arg(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("No se puede abrir la base de datos %1: %2.")
            .arg(path, file.errorString());
    // Up to and including the version byte at 0x14, 21 bytes in all; a shorter file is refused
    // below before any of them is looked at.
    const QByteArray header = file.read(0x15);
    const QString notJet =
        QStringLiteral("El archivo %1 no es una base de datos de Access (Jet 3 o Jet 4).")
            .arg(path);
    // The signature is compared over 16 bytes: its 15 letters and spaces and the zero that ends
    // them.
    if (header.size() < 0x15 || header[0] != 0 ||
        header.mid(4, 16) != QByteArray("Standard Jet DB", 16))
        return notJet;
    const char version = header[0x14];
    if (version != 0 && version != 1)
        return notJet;
    // The size must be a whole number of pages and hold pages 0 to 2, so at least 6144 bytes for
    // version 0 and 12288 for version 1.
    const qint64 pageSize = version == 0 ? 2048 : 4096;
    // The catalog's definition lives on page 2.
    if (file.size() % pageSize != 0 || file.size() < 3 * pageSize)
        return notJet;
    return QString();
}

// The path is stored first because damaged and unusable name the file from it. If the catalog
// cannot be read, the handle stays open until the destructor closes it.
QString JetFileReader::open(const QString& path) {
    m_path = path;
    QString problem = jetHeaderProblem(path);
    if (!problem.isEmpty())
        return problem;
    m_mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!m_mdb)
        return QStringLiteral("No se puede abrir la base de datos %1.").arg(path);
    // Bounds the page numbers in usageMapProblem and the row count in readTable.
    m_pageCount = QFileInfo(path).size() / m_mdb->fmt->pg_size;
    if (!mdb_read_catalog(m_mdb, MDB_TABLE))
        return damaged(QStringLiteral("no se puede leer su catálogo de tablas"));
    return QString();
}

// Needs a successful open. The entry belongs to the handle's catalog, so it must not be used after
// the reader is gone.
MdbCatalogEntry* JetFileReader::findTable(QStringView name) const {
    for (guint i = 0; i < m_mdb->catalog->len; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(m_mdb->catalog, i));
        if (mdb_is_user_table(entry) &&
            QString::fromUtf8(entry->object_name).compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return nullptr;
}

// libmdb 1.0.0 reads past a missing or short usage map, and exits the whole program when a
// map of pages points beyond the file.
QString JetFileReader::usageMapProblem(const MdbTableDef* definition,
                                       const QString& tableName) const {
    const QString broken =
        damaged(QStringLiteral("la tabla «%1» no tiene un mapa de páginas válido").arg(tableName));
    const unsigned char* map = definition->usage_map;
    const size_t size = definition->map_sz;
    // A map is its type byte and a page number at least.
    if (!map || size < 5)
        return broken;
    // A map of type 1 lists 32-bit page numbers after its type byte. Pages count from 0, so in a
    // file of 10 pages 9 passes and 10 is refused. Other types get only the length check above.
    if (map[0] == 1) {
        for (size_t at = 1; at + 4 <= size; at += 4) {
            if (qFromLittleEndian<quint32>(map + at) >= m_pageCount)
                return broken;
        }
    }
    return QString();
}

// Runs in a fixed order: definition, usage map, columns, buffers, then rows. `table` is replaced
// before the first row is read, so after a later error it may hold only part of the rows.
QString JetFileReader::readTable(MdbCatalogEntry* entry, const QStringList& needed,
                                 Table& table) const {
    const QString name = QString::fromUtf8(entry->object_name);
    const QString unreadable = damaged(QStringLiteral("no se puede leer la tabla «%1»").arg(name));
    const TableDefinition definition(mdb_read_table(entry));
    if (!definition)
        return unreadable;
    QString problem = usageMapProblem(definition.get(), name);
    if (!problem.isEmpty())
        return problem;
    // The array length must equal num_cols, because the loop below indexes the array by that count
    // without a check of its own.
    if (!mdb_read_columns(definition.get()) || definition->num_cols < 1 ||
        definition->num_cols > maxColumns || definition->columns->len != definition->num_cols)
        return unreadable;

    // Filled in step: entry n of `columns` describes the values that entry n of `read` supplies,
    // even when columns in between were left out.
    std::vector<Column> columns;
    std::vector<ReadColumn> read;
    for (unsigned int i = 0; i < definition->num_cols; ++i) {
        auto* column = static_cast<MdbColumn*>(g_ptr_array_index(definition->columns, i));
        const QString columnName = QString::fromUtf8(column->name);
        const std::optional<ColumnType> type = columnType(column->col_type);
        if (!type) {
            if (needed.contains(columnName, Qt::CaseInsensitive))
                return unusable(QStringLiteral("el campo «%1» de la tabla «%2» es de un tipo que "
                                               "el programa no sabe leer")
                                    .arg(columnName, name));
            continue;
        }
        const int size = storedSize(column->col_type);
        // A number column narrower than its type would make the decoding run into neighbouring
        // bytes. Wider ones pass.
        if (size > 0 && (!column->is_fixed || column->col_size < size))
            return damaged(QStringLiteral("el campo «%1» de la tabla «%2» tiene un tamaño "
                                          "imposible")
                               .arg(columnName, name));
        columns.push_back({columnName, *type, 255});
        read.push_back({column, static_cast<int>(i), {}, 0});
    }
    // Binding waits until `read` is complete, since libmdb keeps the addresses of each buffer and
    // length, and a growing vector would move the lengths.
    for (ReadColumn& column : read) {
        if (columnType(column.column->col_type) != ColumnType::Text)
            continue;
        // libmdb writes up to bind_size bytes into the buffer.
        column.text.assign(m_mdb->bind_size, '\0');
        // libmdb counts columns from 1 when binding, hence the added one.
        if (mdb_bind_column(definition.get(), column.index + 1, column.text.data(),
                            &column.textLength) == -1)
            return unreadable;
    }

    table = Table(name, columns);
    // The row count comes from the file, so the reservation is capped at a million; a larger table
    // still grows as rows arrive.
    table.reserveRows(static_cast<int>(std::min<qint64>(definition->num_rows, 1'000'000)));
    if (mdb_rewind_table(definition.get()) != 0)
        return unreadable;
    const qint64 pageSize = m_mdb->fmt->pg_size;
    // The most rows the file could hold, 10000 for 10 pages. Going past it means the pages are
    // being walked in a loop.
    const qint64 rowLimit = m_pageCount * maxRowsPerPage;
    std::vector<MdbField> fields(definition->num_cols);
    qint64 fetched = 0;
    while (mdb_fetch_row(definition.get())) {
        if (++fetched > rowLimit)
            return damaged(QStringLiteral("la tabla «%1» no termina").arg(name));
        // The row is taken apart at most once, and only if one of its texts comes back empty.
        bool cracked = false;
        std::vector<Value> values;
        values.reserve(read.size());
        for (const ReadColumn& column : read) {
            const MdbColumn* c = column.column;
            // Tested before the zero-length case further down, where length 0 means null; for a
            // Boolean it means true.
            if (c->col_type == MDB_BOOL) {
                // A Boolean lives in the null bit; libmdb sets the length when it is clear.
                values.push_back(Value::number(c->cur_value_len == 0 ? 1 : 0));
            } else if (!column.text.empty()) {
                if (column.textLength > 0) {
                    values.push_back(
                        Value::text(QString::fromUtf8(column.text.data(), column.textLength)));
                    continue;
                }
                // Null and the empty text both come back empty; the row's null mask tells them
                // apart.
                if (!cracked) {
                    int start = 0;
                    size_t length = 0;
                    // The fetch has already moved cur_row on, so the row just read is one back.
                    if (mdb_find_row(m_mdb, definition->cur_row - 1, &start, &length) != 0 ||
                        mdb_crack_row(definition.get(), start & rowOffsetMask, length,
                                      fields.data()) <= 0)
                        return damaged(
                            QStringLiteral("una fila de la tabla «%1» no se puede leer").arg(name));
                    cracked = true;
                }
                values.push_back(fields[column.index].is_null ? Value() : Value::text(QString()));
            } else if (c->cur_value_len == 0) {
                values.push_back(Value());
            } else {
                const int size = storedSize(c->col_type);
                // The whole number must lie inside the page buffer: on a 4096-byte page an
                // eight-byte value starts at 4088 at the latest.
                if (c->cur_value_len < size || c->cur_value_start < 0 ||
                    c->cur_value_start + size > pageSize)
                    return damaged(
                        QStringLiteral("una fila de la tabla «%1» no se puede leer").arg(name));
                values.push_back(Value::number(rawNumber(c, m_mdb->pg_buf + c->cur_value_start)));
            }
        }
        table.appendRow(std::move(values));
    }
    // Fewer rows than the definition promises is damage; more are accepted.
    if (fetched < definition->num_rows)
        return damaged(QStringLiteral("faltan filas de la tabla «%1»").arg(name));
    return QString();
}
