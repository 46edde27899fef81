// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Table.h"

#include <QByteArray>
#include <QString>
#include <vector>

// Damaged copies of a sound league file, made the same way on every run from a seed: cuts,
// bit flips and random bytes in each kind of page, files that are no file at all, and
// databases the writer makes with a table or a field missing or of the wrong type. Only the
// recipes are held; each file is written when it is needed.
class DamageCorpus {
public:
    enum class Kind {
        Truncation,    // cut at `offset`
        BitFlips,      // `length` single bits flipped from `offset` on, within one page
        RandomBytes,   // `length` random bytes written at `offset`
        Empty,         // a file of no bytes
        Directory,     // a folder where the file should be
        Unreadable,    // the sound file without read permission
        MissingTable,  // written without table `table`
        MissingField,  // written without field `field` of `table`
        TextForNumber, // written with number field `field` of `table` as text
    };

    struct Damage {
        QString name; // family and number, e.g. "flip-catalog-data-0042"
        Kind kind;
        qint64 offset = 0;
        int length = 0;
        quint32 seed = 0; // of the bits or bytes
        QString table = {};
        QString field = {};
    };

    // sound: the bytes of the file the tables were written to (a Jet4 file).
    DamageCorpus(QByteArray sound, std::vector<Table> tables, quint32 seed);

    const std::vector<Damage>& damages() const { return m_damages; }

    // About `count` damages spread evenly over the corpus, with every one that is no Jet file
    // at all or comes from the writer; the whole corpus when count reaches its size.
    std::vector<Damage> sample(int count) const;

    // Writes the damaged file (or folder) at path, whose folder exists and is empty of it.
    // Returns the reason it failed, or an empty text.
    QString write(const Damage& damage, const QString& path) const;

private:
    void addPageDamages(const QString& family, const std::vector<qint64>& pages, int flips,
                        int randomRuns);

    QByteArray m_sound;
    std::vector<Table> m_tables;
    std::vector<Damage> m_damages;
    quint32 m_seed;
    qint64 m_pageSize = 4096;
};
