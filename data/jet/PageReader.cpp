// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/jet/PageReader.h"

#include "data/jet/Bytes.h"
#include "data/jet/DatabaseFile.h"

#include <cstring>

namespace jet {

namespace {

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

// Texts looked up in a column before it can be told to be a column of keys.
constexpr int textsToTellKeys = 256;

} // namespace

QString unreadableRow(const QString& table) {
    return QStringLiteral("una fila de la tabla «%1» no se puede leer").arg(table);
}

PageReader::PageReader(const DatabaseFile& file, const TableDefinition& definition,
                       const QString& name)
    : m_file(file)
    , m_definition(definition)
    , m_name(name)
    , m_cracker(file.format(), definition)
    , m_texts(file.format().jet4, file.texts())
    , m_longValues(file) {}

bool PageReader::read(std::span<const quint32> pages, int firstRow, int endRow,
                      const std::vector<int>& chosen, Table& table) {
    m_lastTexts.assign(chosen.size(), LastText());
    int row = firstRow;
    // Neighbouring pages read are given back to the system together, up to 256 in a call.
    constexpr quint32 mostReleased = 256;
    quint32 releaseStart = 0;
    quint32 releaseLength = 0;
    for (const quint32 number : pages) {
        if (row >= endRow)
            break;
        const PageRows rows(m_file.page(number), m_file.format());
        for (int r = 0; r < rows.count() && row < endRow; ++r) {
            RowSlot slot;
            rows.row(r, slot); // its place was checked when the rows were counted
            if (slot.skipped())
                continue;
            if (!m_cracker.crack(slot, m_fields))
                return fail(QString());
            Value* cells = table.rowCells(row);
            for (size_t c = 0; c < chosen.size(); ++c) {
                QString why;
                if (!decode(m_definition.columns[chosen[c]], slot.data, m_fields[chosen[c]],
                            m_lastTexts[c], cells[c], why))
                    return fail(why.isEmpty() ? QStringLiteral("una fila no se puede leer") : why);
            }
            ++row;
        }
        if (releaseLength > 0 && number == releaseStart + releaseLength &&
            releaseLength < mostReleased) {
            ++releaseLength;
            continue;
        }
        m_file.release(releaseStart, releaseLength);
        releaseStart = number;
        releaseLength = 1;
    }
    m_file.release(releaseStart, releaseLength);
    return true;
}

bool PageReader::fail(const QString& why) {
    m_problem =
        m_file.damaged(why.isEmpty() ? unreadableRow(m_name)
                                     : QStringLiteral("%1 en la tabla «%2»").arg(why, m_name));
    return false;
}

bool PageReader::decode(const ColumnDefinition& column, const uchar* row, const FieldBytes& field,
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
            // A column whose first texts were each new is a column of keys, whose texts no
            // other table holds: they stay out of the pool every reader waits on.
            const bool pooled = last.lookedUp < textsToTellKeys || last.newTexts < last.lookedUp;
            const size_t met = m_texts.distinctTexts();
            last.text = m_texts.text(at, field.length, pooled);
            ++last.lookedUp;
            last.newTexts += m_texts.distinctTexts() > met ? 1 : 0;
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
