// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/jet/TableDefinition.h"

#include "data/jet/Bytes.h"
#include "data/jet/DatabaseFile.h"
#include "data/jet/PageSet.h"
#include "data/jet/TextDecoder.h"

#include <algorithm>

namespace jet {

namespace {

// Turns a chain of definition pages into a checked TableDefinition. The pages are first joined
// into one buffer, whose start gives the counts; a single offset then moves past the index
// entries, through the column records and on through the names, which follow in the order of the
// records. The checks on each column wait until the names are known, so that a problem can name
// its column. Sorting by number comes last, as it would otherwise break the match between records
// and names.
constexpr uchar definitionPageType = 0x02;
constexpr int nextPageOffset = 4;
constexpr int pageHeaderSize = 8;
constexpr int fixedFlag = 0x01;
// A row's null mask and column count are 16-bit at most in Jet4, a byte in Jet3; Jet
// itself allows 255 columns.
constexpr int maxColumnCount = 4096;

// The definition's pages joined: the first whole, the others without their 8-byte header.
// Each page is taken once: a chain that comes back to a page it passed is damaged.
QString joinPages(const DatabaseFile& file, quint32 first, const QString& table,
                  const QString& damagedTable, QByteArray& joined) {
    PageSet seen(file.pageCount());
    quint32 page = first;
    while (page != 0) {
        const uchar* data = file.page(page);
        if (!data || data[0] != definitionPageType)
            return damagedTable;
        // For a chain 5, 9, 5 the second 5 stops here; without the check the loop would append
        // pages without end.
        if (!seen.insert(page))
            return file.damaged(QStringLiteral("las páginas de la definición de la tabla «%1» "
                                               "vuelven sobre sí mismas")
                                    .arg(table));
        // The first page keeps its header because the format's offsets count from that page's
        // start. With pages of 4096 bytes, two pages join into 4096 + 4088 = 8184 bytes.
        const int skip = joined.isEmpty() ? 0 : pageHeaderSize;
        joined.append(reinterpret_cast<const char*>(data) + skip, file.pageSize() - skip);
        page = bytes::u32(data + nextPageOffset);
    }
    return QString();
}

} // namespace

// A Boolean needs no bytes, its value being its bit in the null mask. The other types that give 0
// have no size of their own, and read() then goes by the column's declared length.
int fixedSize(Type type) {
    switch (type) {
    case Type::Byte:
        return 1;
    case Type::Integer:
        return 2;
    case Type::Long:
    case Type::Single:
        return 4;
    case Type::Currency:
    case Type::Double:
    case Type::DateTime:
        return 8;
    case Type::Guid:
        return 16;
    case Type::Numeric:
        return 17;
    case Type::Boolean:
    case Type::Binary:
    case Type::Text:
    case Type::Ole:
    case Type::Memo:
        break;
    }
    return 0;
}

// The cast keeps the low eight bits, so 257 would pass as Boolean; read() takes the code from one
// byte, which rules that out.
bool isKnownType(int typeCode) {
    switch (static_cast<Type>(typeCode)) {
    case Type::Boolean:
    case Type::Byte:
    case Type::Integer:
    case Type::Long:
    case Type::Currency:
    case Type::Single:
    case Type::Double:
    case Type::DateTime:
    case Type::Binary:
    case Type::Text:
    case Type::Ole:
    case Type::Memo:
    case Type::Guid:
    case Type::Numeric:
        return true;
    }
    return false;
}

// The fields are filled as they are read, so after a problem `definition` may be half filled and
// is of use only when the text returned is empty.
QString TableDefinition::read(const DatabaseFile& file, quint32 page, const QString& table,
                              TableDefinition& definition) {
    const Format& format = file.format();
    QString damagedTable =
        file.damaged(QStringLiteral("la definición de la tabla «%1» no se puede leer").arg(table));
    QByteArray joined;
    QString problem = joinPages(file, page, table, damagedTable, joined);
    if (!problem.isEmpty())
        return problem;
    const auto* b = reinterpret_cast<const uchar*>(joined.constData());
    const qsizetype size = joined.size();

    definition.page = page;
    definition.rowCount = bytes::u32(b + format.definitionRowCount);
    definition.maxColumns = static_cast<int>(bytes::u16(b + format.definitionMaxColumns));
    definition.varColumns = static_cast<int>(bytes::u16(b + format.definitionVarColumns));
    definition.usedPages = bytes::u32(b + format.definitionUsedPages);
    const int columnCount = static_cast<int>(bytes::u16(b + format.definitionColumnCount));
    const quint32 realIndexes = bytes::u32(b + format.definitionRealIndexCount);
    // Columns have distinct numbers below maxColumns, as checked further down, so there cannot be
    // more columns than maxColumns.
    if (columnCount < 1 || columnCount > maxColumnCount || definition.maxColumns < columnCount)
        return damagedTable;
    // Bounding the count by the buffer's size keeps the product below from overflowing.
    if (realIndexes > static_cast<quint32>(size / format.realIndexSize))
        return damagedTable;
    // The index entries are skipped unread: with a start of 63 and 2 entries of 12 bytes, the
    // columns begin at 87.
    qsizetype at =
        format.definitionColumnsStart + static_cast<qsizetype>(realIndexes) * format.realIndexSize;
    // This one check covers all the column records, so the loop below makes none of its own.
    if (at + static_cast<qsizetype>(columnCount) * format.columnSize > size)
        return damagedTable;

    definition.columns.assign(static_cast<size_t>(columnCount), ColumnDefinition());
    for (ColumnDefinition& column : definition.columns) {
        const uchar* c = b + at;
        column.typeCode = c[0];
        column.number = static_cast<int>(bytes::u16(c + format.columnNumber));
        // Both varIndex and fixedOffset are read whatever the column's kind; the fixed flag
        // decides which one counts and which check applies.
        column.varIndex = static_cast<int>(bytes::u16(c + format.columnVarIndex));
        column.precision = c[format.columnPrecision];
        column.scale = c[format.columnScale];
        column.fixed = (c[format.columnFlags] & fixedFlag) != 0;
        column.fixedOffset = static_cast<int>(bytes::u16(c + format.columnFixedOffset));
        column.length = static_cast<int>(bytes::u16(c + format.columnLength));
        at += format.columnSize;
    }

    TextDecoder names(format.jet4, file.texts());
    for (ColumnDefinition& column : definition.columns) {
        if (at + format.nameLengthSize > size)
            return damagedTable;
        // The length is in bytes, not characters: a Jet4 name of 5 characters in plain UTF-16 has
        // length 10.
        const qsizetype length = format.jet4 ? bytes::u16(b + at) : b[at];
        at += format.nameLengthSize;
        if (at + length > size)
            return damagedTable;
        column.name = names.text(b + at, length).toText();
        at += length;
    }

    for (const ColumnDefinition& column : definition.columns) {
        const QString where =
            QStringLiteral("el campo «%1» de la tabla «%2»").arg(column.name, table);
        // Numbers start at 0, so a maxColumns of 5 allows 0 to 4.
        if (column.number >= definition.maxColumns)
            return file.damaged(where + QStringLiteral(" tiene un número fuera de las columnas"));
        if (!column.fixed && column.varIndex >= definition.varColumns)
            return file.damaged(where + QStringLiteral(" está fuera de las columnas variables"));
        // A column of unknown type is let through unchecked, as its size in the row cannot be
        // told.
        if (column.fixed && isKnownType(column.typeCode)) {
            const int stored =
                fixedSize(column.type()) > 0 ? fixedSize(column.type()) : column.length;
            // A fixed Text of length 10 at offset 20 needs 30 bytes. The page size is only an
            // outer limit, since a given row may be shorter.
            if (column.fixedOffset + stored > file.pageSize())
                return file.damaged(where + QStringLiteral(" no cabe en una fila"));
        }
    }
    std::stable_sort(definition.columns.begin(), definition.columns.end(),
                     [](const ColumnDefinition& left, const ColumnDefinition& right) {
                         return left.number < right.number;
                     });
    // After the sort equal numbers are neighbours, so comparing each with the one before finds any
    // duplicate.
    for (size_t i = 1; i < definition.columns.size(); ++i) {
        if (definition.columns[i].number == definition.columns[i - 1].number)
            return file.damaged(
                QStringLiteral("dos campos de la tabla «%1» tienen el mismo número").arg(table));
    }
    return QString();
}

} // namespace jet
