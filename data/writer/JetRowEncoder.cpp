// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/writer/JetRowEncoder.h"

#include "data/writer/JetText.h"

#include <QtEndian>
#include <cmath>
#include <cstring>

namespace {

template <typename T> void putLittleEndian(QByteArray& bytes, int at, T value) {
    qToLittleEndian(value, bytes.data() + at);
}

void appendU16(QByteArray& bytes, int value) {
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>((value >> 8) & 0xFF));
}

QString wholeNumberProblem(double number, double lowest, double highest) {
    if (std::trunc(number) != number)
        return QStringLiteral("%1 is not a whole number").arg(number);
    if (number < lowest || number > highest)
        return QStringLiteral("%1 is out of range %2..%3").arg(number).arg(lowest).arg(highest);
    return QString();
}

} // namespace

JetRowEncoder::JetRowEncoder(JetVersion version, const JetTableLayout& layout)
    : m_version(version)
    , m_layout(layout) {}

QString JetRowEncoder::encode(const std::vector<Value>& values, QByteArray& row) const {
    const int columnCount = static_cast<int>(m_layout.columns.size());
    const bool jet4 = m_version == JetVersion::Jet4;
    row.clear();
    if (jet4)
        appendU16(row, columnCount);
    else
        row.append(static_cast<char>(columnCount));
    row.append(QByteArray(m_layout.fixedLength, '\0'));

    QByteArray nullMask((columnCount + 7) / 8, '\0');
    std::vector<int> varOffsets(m_layout.varCount, 0);
    for (const JetColumn& column : m_layout.columns) {
        const Value& value = values[column.number];
        QString problem;
        if (column.isFixed()) {
            problem = putFixed(column, value, row);
        } else {
            varOffsets[column.varIndex] = static_cast<int>(row.size());
            problem = putVariable(column, value, row);
        }
        if (!problem.isEmpty())
            return QStringLiteral("column \"%1\": %2").arg(column.name, problem);
        if (!value.isNull())
            nullMask[column.number / 8] =
                static_cast<char>(nullMask[column.number / 8] | (1 << (column.number % 8)));
    }
    if (m_layout.varCount > 0) {
        if (jet4) {
            appendVarTable(varOffsets, row);
        } else {
            QString problem =
                appendJet3VarTable(varOffsets, static_cast<int>(nullMask.size()), row);
            if (!problem.isEmpty())
                return problem;
        }
    }
    row.append(nullMask);
    return QString();
}

QString JetRowEncoder::putFixed(const JetColumn& column, const Value& value,
                                QByteArray& row) const {
    if (value.isNull())
        return QString();
    if (!value.isNumber())
        return QStringLiteral("a number is needed, not \"%1\"").arg(value.toText());
    const double number = value.toNumber();
    const int at = (m_version == JetVersion::Jet4 ? 2 : 1) + column.fixedOffset;
    QString problem;
    switch (column.type) {
    case JetType::Byte:
        problem = wholeNumberProblem(number, 0, 255);
        if (problem.isEmpty())
            row[at] = static_cast<char>(static_cast<quint8>(number));
        break;
    case JetType::Integer:
        problem = wholeNumberProblem(number, -32768, 32767);
        if (problem.isEmpty())
            putLittleEndian(row, at, static_cast<qint16>(number));
        break;
    case JetType::Long:
        problem = wholeNumberProblem(number, -2147483648.0, 2147483647.0);
        if (problem.isEmpty())
            putLittleEndian(row, at, static_cast<qint32>(number));
        break;
    case JetType::Double: {
        quint64 bits;
        std::memcpy(&bits, &number, sizeof bits);
        putLittleEndian(row, at, bits);
        break;
    }
    case JetType::Text:
    case JetType::Ole:
        break;
    }
    return problem;
}

QString JetRowEncoder::putVariable(const JetColumn& column, const Value& value,
                                   QByteArray& row) const {
    if (value.isNull())
        return QString();
    if (column.type != JetType::Text || !value.isText())
        return QStringLiteral("only Null can be stored here");
    const QString text = value.toText();
    if (text.size() > column.textLength)
        return QStringLiteral("\"%1\" is longer than %2 characters")
            .arg(text)
            .arg(column.textLength);
    return appendJetText(text, m_version, row);
}

// Jet4: the end of the data, then each column's start from the last to the first, then
// their count; all 16-bit.
void JetRowEncoder::appendVarTable(const std::vector<int>& offsets, QByteArray& row) const {
    appendU16(row, static_cast<int>(row.size()));
    for (auto it = offsets.rbegin(); it != offsets.rend(); ++it)
        appendU16(row, *it);
    appendU16(row, static_cast<int>(offsets.size()));
}

// Jet3 keeps only the low byte of each offset. A jump table between the offsets and their
// count tells the reader, for each 256-byte boundary, the first offset (the end of the data
// counting as the last one) at or past it. The readers size that table from the row's length
// as (length - 1) / 256 entries; when that is one more than the boundaries crossed, a dummy
// entry fills the slot farthest from the count.
QString JetRowEncoder::appendJet3VarTable(const std::vector<int>& offsets, int tailBytes,
                                          QByteArray& row) const {
    const int dataEnd = static_cast<int>(row.size());
    const int count = static_cast<int>(offsets.size());
    const int jumps = dataEnd / 256;
    // data, end byte, offsets, jumps, count byte, null mask
    const int length = dataEnd + 1 + count + jumps + 1 + tailBytes;
    const bool dummy = (length - 1) / 256 > jumps;
    // Only a row with hundreds of columns has a tail long enough to defeat the dummy entry.
    if ((length + (dummy ? 1 : 0) - 1) / 256 != jumps + (dummy ? 1 : 0))
        return QStringLiteral("the row's offset table cannot be laid out in Jet3");

    row.append(static_cast<char>(dataEnd & 0xFF));
    for (auto it = offsets.rbegin(); it != offsets.rend(); ++it)
        row.append(static_cast<char>(*it & 0xFF));
    if (dummy)
        row.append(static_cast<char>(0xFF));
    for (int boundary = jumps; boundary >= 1; --boundary) {
        int first = count; // the end of the data
        for (int i = 0; i < count; ++i) {
            if (offsets[i] >= boundary * 256) {
                first = i;
                break;
            }
        }
        row.append(static_cast<char>(first));
    }
    row.append(static_cast<char>(count));
    return QString();
}
