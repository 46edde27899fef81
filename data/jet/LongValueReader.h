// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>
#include <vector>

namespace jet {

class DatabaseFile;

// The value of a Memo or OLE field: the 12-byte header in the row gives its length and where
// it is, in the row itself, in one row of a long-value page, or in a chain of such rows. A
// chain is followed once along each of its rows, and never past the length the header gives.
// Each value is stored once in a sound file, so the values one reader gives add up to no more
// than the file: fields that point at the same bytes again and again are damage.
class LongValueReader {
public:
    explicit LongValueReader(const DatabaseFile& file);

    // Points `data` at the value's `size` bytes (in the file, or in a buffer this reader keeps
    // until the next call); false with `why` set when the field is damaged.
    bool read(const uchar* field, int length, const uchar*& data, qsizetype& size, QString& why);

private:
    bool row(quint32 pointer, const uchar*& data, int& length, QString& why) const;

    const DatabaseFile& m_file;
    std::vector<uchar> m_buffer;
    QSet<quint32> m_visited; // rows of the chain being followed
    qint64 m_given = 0;      // bytes of all the values given so far
};

} // namespace jet
