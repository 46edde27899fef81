// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/jet/TableReader.h"

#include "data/jet/Bytes.h"
#include "data/jet/DatabaseFile.h"
#include "data/jet/UsageMap.h"

#include <algorithm>
#include <cstring>

namespace jet {

namespace {

constexpr uchar dataPageType = 0x01;
constexpr int definitionPointerOffset = 4;

// Jet's Numeric: a sign byte, then a 128-bit integer as four little-endian 32-bit words, the
// most significant first; the column's scale places the decimal point.
double numericValue(const uchar* stored, int scale) {
    double value = 0;
    for (int word = 0; word < 4; ++word)
        value = value * 4294967296.0 + bytes::u32(stored + 1 + 4 * word);
    for (int i = 0; i < scale; ++i)
        value /= 10;
    return (stored[0] & 0x80) ? -value : value;
}

// A replication ID as Access shows it: {00112233-4455-6677-8899-AABBCCDDEEFF}, its first three
// groups stored little-endian.
QString guidText(const uchar* b) {
    static const char digits[] = "0123456789ABCDEF";
    static const int order[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    QString text;
    text.reserve(38);
    text += QLatin1Char('{');
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += QLatin1Char('-');
        text += QLatin1Char(digits[b[order[i]] >> 4]);
        text += QLatin1Char(digits[b[order[i]] & 0xF]);
    }
    text += QLatin1Char('}');
    return text;
}

} // namespace

TableReader::TableReader(const DatabaseFile& file, const TableDefinition& definition, QString name)
    : m_file(file)
    , m_definition(definition)
    , m_name(std::move(name))
    , m_cracker(file.format(), definition)
    , m_texts(file.format().jet4, file.texts())
    , m_longValues(file) {}

QString TableReader::read(const std::vector<int>& chosen, std::vector<Column> columns,
                          Table& table) {
    std::vector<quint32> pages;
    QString problem = UsageMap::pages(m_file, m_definition.usedPages, m_name, pages);
    if (!problem.isEmpty())
        return problem;
    table = Table(m_name, std::move(columns));
    // Room for the rows declared, as far as the pages could hold them (a row takes at least
    // its offset, its column count and a byte of null mask) and never more than twice the
    // file's size: a damaged count must not make the reader ask for memory it will not use.
    const quint64 possibleRows = static_cast<quint64>(pages.size()) * (m_file.pageSize() / 4);
    const quint64 rowBytes = std::max<quint64>(1, table.columnCount() * sizeof(Value));
    const quint64 affordableRows = 2 * static_cast<quint64>(m_file.size()) / rowBytes;
    table.reserveRows(static_cast<int>(
        std::min({static_cast<quint64>(m_definition.rowCount), possibleRows, affordableRows})));
    m_rowsFound = 0;
    m_lastTexts.assign(chosen.size(), LastText());
    // Runs of neighbouring pages read are given back to the system in one call each.
    constexpr quint32 longestRun = 256;
    quint32 runStart = 0;
    quint32 runLength = 0;
    for (const quint32 page : pages) {
        problem = readPage(page, chosen, table);
        if (!problem.isEmpty())
            return problem;
        if (runLength > 0 && page == runStart + runLength && runLength < longestRun) {
            ++runLength;
            continue;
        }
        m_file.release(runStart, runLength);
        runStart = page;
        runLength = 1;
    }
    m_file.release(runStart, runLength);
    if (m_rowsFound < m_definition.rowCount)
        return m_file.damaged(QStringLiteral("faltan filas de la tabla «%1»").arg(m_name));
    return QString();
}

QString TableReader::readPage(quint32 number, const std::vector<int>& chosen, Table& table) {
    const uchar* page = m_file.page(number);
    if (page[0] != dataPageType || bytes::u32(page + definitionPointerOffset) != m_definition.page)
        return m_file.damaged(
            QStringLiteral("el mapa de páginas de la tabla «%1» lista una página que no es suya")
                .arg(m_name));
    const PageRows rows(page, m_file.format());
    QString badRow =
        m_file.damaged(QStringLiteral("una fila de la tabla «%1» no se puede leer").arg(m_name));
    if (!rows.valid())
        return badRow;
    for (int r = 0; r < rows.count(); ++r) {
        RowSlot slot;
        if (!rows.row(r, slot))
            return badRow;
        if (slot.skipped())
            continue;
        if (++m_rowsFound > m_definition.rowCount)
            return m_file.damaged(
                QStringLiteral("la tabla «%1» tiene más filas de las que declara").arg(m_name));
        if (!m_cracker.crack(slot, m_fields))
            return badRow;
        Value* cells = table.appendEmptyRow();
        for (size_t c = 0; c < chosen.size(); ++c) {
            QString why;
            if (!decode(m_definition.columns[chosen[c]], slot.data, m_fields[chosen[c]],
                        m_lastTexts[c], cells[c], why))
                return m_file.damaged(
                    QStringLiteral("%1 en la tabla «%2»")
                        .arg(why.isEmpty() ? QStringLiteral("una fila no se puede leer") : why,
                             m_name));
        }
    }
    return QString();
}

bool TableReader::decode(const ColumnDefinition& column, const uchar* row, const FieldBytes& field,
                         LastText& last, Value& value, QString& why) {
    const Type type = column.type();
    if (type == Type::Boolean) {
        value = Value::number(field.isNull ? 0 : 1);
        return true;
    }
    if (field.isNull)
        return true; // the cell is Null already
    const uchar* at = row + field.start;
    const int size = fixedSize(type);
    if (field.length < size)
        return false;
    switch (type) {
    case Type::Byte:
        value = Value::number(at[0]);
        break;
    case Type::Integer:
        value = Value::number(bytes::i16(at));
        break;
    case Type::Long:
        value = Value::number(bytes::i32(at));
        break;
    case Type::Currency:
        value = Value::number(static_cast<double>(bytes::i64(at)) / 10000);
        break;
    case Type::Single:
        value = Value::number(bytes::f32(at));
        break;
    case Type::Double:
    case Type::DateTime:
        value = Value::number(bytes::f64(at));
        break;
    case Type::Numeric:
        value = Value::number(numericValue(at, column.scale));
        break;
    case Type::Guid:
        value = Value::text(guidText(at));
        break;
    case Type::Text:
        if (field.length != last.length || std::memcmp(at, last.stored, field.length) != 0) {
            last.stored = at;
            last.length = field.length;
            last.text = m_texts.text(at, field.length);
        }
        value = last.text;
        break;
    case Type::Binary:
        value = Value::bytes(QByteArray(reinterpret_cast<const char*>(at), field.length));
        break;
    case Type::Memo:
    case Type::Ole: {
        const uchar* data = nullptr;
        qsizetype length = 0;
        if (!m_longValues.read(at, field.length, data, length, why))
            return false;
        value = type == Type::Memo
                    ? m_texts.text(data, length)
                    : Value::bytes(QByteArray(reinterpret_cast<const char*>(data), length));
        break;
    }
    case Type::Boolean:
        break;
    }
    return true;
}

} // namespace jet
