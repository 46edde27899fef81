// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

// One cell as written: a quoted empty cell is the empty text, an unquoted one is Null.
struct CsvCell {
    QString text;
    bool quoted = false;

    bool isNull() const { return !quoted && text.isEmpty(); }
};

struct CsvRecord {
    int line = 0; // where the record begins, from 1
    std::vector<CsvCell> cells;
};

// Reads RFC 4180 records (comma separated, double quotes, CRLF or LF) one at a time.
// Empty lines are skipped. A malformed record is reported and skipped up to the next line.
class CsvReader {
public:
    explicit CsvReader(QString text);

    // False at the end of the text.
    bool next(CsvRecord& record);

    // Set by the last next() that met a malformed record; empty otherwise.
    const QString& problem() const { return m_problem; }

private:
    bool atLineEnd() const;
    void skipLineEnd();
    void skipRestOfLine();
    bool readQuoted(CsvCell& cell);

    QString m_text;
    qsizetype m_pos = 0;
    int m_line = 1;
    QString m_problem;
};
