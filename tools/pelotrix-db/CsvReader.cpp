// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pelotrix-db/CsvReader.h"

// Splits decoded text into comma-separated records, one per next() call, until next() returns
// false at the end. next() skips blank lines, then reads quoted fields through readQuoted and bare
// ones itself; all of them advance the shared m_pos, while m_line keeps count so that a record
// carries the line it starts on. A malformed record still returns true, with m_problem set and the
// rest of its line skipped, so the problem must be looked at before the cells are used.
CsvReader::CsvReader(QString text)
    : m_text(std::move(text)) {
    if (m_text.startsWith(QChar(0xFEFF)))
        m_pos = 1;
}

bool CsvReader::atLineEnd() const {
    return m_pos >= m_text.size() || m_text[m_pos] == u'\n' || m_text[m_pos] == u'\r';
}

void CsvReader::skipLineEnd() {
    if (m_pos < m_text.size() && m_text[m_pos] == u'\r')
        ++m_pos;
    if (m_pos < m_text.size() && m_text[m_pos] == u'\n')
        ++m_pos;
    ++m_line;
}

void CsvReader::skipRestOfLine() {
    while (!atLineEnd())
        ++m_pos;
    if (m_pos < m_text.size())
        skipLineEnd();
}

bool CsvReader::readQuoted(CsvCell& cell) {
    cell.quoted = true;
    ++m_pos; // the opening quote
    for (;;) {
        if (m_pos >= m_text.size()) {
            m_problem = QStringLiteral("comillas sin cerrar");
            return false;
        }
        const QChar c = m_text[m_pos++];
        if (c == u'"') {
            // A doubled quote stands for one: "a""b" reads as a"b.
            if (m_pos < m_text.size() && m_text[m_pos] == u'"') {
                cell.text += u'"';
                ++m_pos;
                continue;
            }
            if (m_pos < m_text.size() && m_text[m_pos] != u',' && !atLineEnd()) {
                m_problem = QStringLiteral("texto tras las comillas de cierre");
                return false;
            }
            return true;
        }
        // A line ends at LF, CR LF or a lone CR.
        if (c == u'\n' || (c == u'\r' && (m_pos >= m_text.size() || m_text[m_pos] != u'\n')))
            ++m_line;
        cell.text += c;
    }
}

bool CsvReader::next(CsvRecord& record) {
    m_problem.clear();
    // atLineEnd() is also true at the end of the text, where skipLineEnd() moves nothing, so
    // without the size check this would loop for ever.
    while (m_pos < m_text.size() && atLineEnd())
        skipLineEnd();
    if (m_pos >= m_text.size())
        return false;

    record.line = m_line;
    record.cells.clear();
    for (;;) {
        CsvCell cell;
        if (m_pos < m_text.size() && m_text[m_pos] == u'"') {
            if (!readQuoted(cell)) {
                skipRestOfLine();
                return true;
            }
        } else {
            const qsizetype start = m_pos;
            while (!atLineEnd() && m_text[m_pos] != u',') {
                if (m_text[m_pos] == u'"') {
                    m_problem = QStringLiteral("comillas dentro de un campo sin comillas");
                    skipRestOfLine();
                    return true;
                }
                ++m_pos;
            }
            cell.text = m_text.mid(start, m_pos - start);
        }
        record.cells.push_back(std::move(cell));
        // A comma promises another cell, even an empty one: "a,b," gives three.
        if (m_pos < m_text.size() && m_text[m_pos] == u',') {
            ++m_pos;
            continue;
        }
        if (m_pos < m_text.size())
            skipLineEnd();
        return true;
    }
}
