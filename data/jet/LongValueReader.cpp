// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/jet/LongValueReader.h"

#include "data/jet/Bytes.h"
#include "data/jet/DatabaseFile.h"
#include "data/jet/PageRows.h"

#include <algorithm>
#include <cstring>

namespace jet {

namespace {

constexpr int headerSize = 12;
constexpr quint32 lengthMask = 0x3FFFFFFF;
constexpr uchar inlineValue = 0x80;
constexpr uchar singleRow = 0x40;
constexpr uchar chainedRows = 0x00;
constexpr uchar dataPageType = 0x01;

} // namespace

LongValueReader::LongValueReader(const DatabaseFile& file)
    : m_file(file) {}

bool LongValueReader::row(quint32 pointer, const uchar*& data, int& length, QString& why) const {
    const uchar* page = m_file.page(pointer >> 8);
    if (!page) {
        why = QStringLiteral("un campo largo apunta fuera del archivo");
        return false;
    }
    const PageRows rows(page, m_file.format());
    RowSlot slot;
    if (page[0] != dataPageType || std::memcmp(page + 4, "LVAL", 4) != 0 ||
        !rows.row(static_cast<int>(pointer & 0xFF), slot)) {
        why = QStringLiteral("un campo largo apunta a una página que no es suya");
        return false;
    }
    data = slot.data;
    length = slot.length;
    return true;
}

bool LongValueReader::read(const uchar* field, int length, const uchar*& data, qsizetype& size,
                           QString& why) {
    if (length == 0) {
        data = field;
        size = 0;
        return true;
    }
    if (length < headerSize) {
        why = QStringLiteral("un campo largo es más corto que su cabecera");
        return false;
    }
    const quint32 total = bytes::u32(field) & lengthMask;
    const uchar kind = field[3] & 0xC0;
    const quint32 pointer = bytes::u32(field + 4);
    m_given += total;
    if (m_given > m_file.size()) {
        why = QStringLiteral("los campos largos suman más que el archivo");
        return false;
    }
    size = total;
    if (kind == inlineValue) {
        if (headerSize + static_cast<qint64>(total) > length) {
            why = QStringLiteral("un campo largo se sale de su fila");
            return false;
        }
        data = field + headerSize;
        return true;
    }
    if (kind == singleRow) {
        int rowLength = 0;
        if (!row(pointer, data, rowLength, why))
            return false;
        if (total > static_cast<quint32>(rowLength)) {
            why = QStringLiteral("un campo largo se sale de su fila");
            return false;
        }
        return true;
    }
    if (kind != chainedRows) {
        why = QStringLiteral("un campo largo es de una clase desconocida");
        return false;
    }
    m_buffer.clear();
    m_visited.clear();
    quint32 next = pointer;
    while (m_buffer.size() < total) {
        if (next == 0) {
            why = QStringLiteral("un campo largo se acaba antes de tiempo");
            return false;
        }
        if (m_visited.contains(next)) {
            why = QStringLiteral("la cadena de un campo largo vuelve sobre sí misma");
            return false;
        }
        m_visited.insert(next);
        const uchar* part = nullptr;
        int partLength = 0;
        if (!row(next, part, partLength, why))
            return false;
        // Each row of the chain carries a part of the value.
        if (partLength <= 4) {
            why = QStringLiteral("un campo largo es más corto que su cabecera");
            return false;
        }
        next = bytes::u32(part);
        const size_t take = std::min<size_t>(partLength - 4, total - m_buffer.size());
        m_buffer.insert(m_buffer.end(), part + 4, part + 4 + take);
    }
    data = m_buffer.data();
    return true;
}

} // namespace jet
