// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

class RecordSet;

// The one search box's matching over clubs and players together. A name is found when each
// word of the query begins a word of the name, the query's words in the name's order (not
// necessarily next to each other): "tomas v" finds "Tomás Vilas Álvarez", "vilas tomas" does
// not. Case and accents are ignored and "ñ" matches "n"; words are split at anything that is
// not a letter or a digit.
class NameSearch {
public:
    enum class Kind { Club, Player };
    struct Found {
        QString name;
        Kind kind;
    };
    // Names by their places in entries().
    using Rows = std::vector<std::uint32_t>;

    // Orders the names and folds their words: the long part, which needs no record set and
    // can run on a thread of its own.
    explicit NameSearch(std::vector<Found> names);
    // The clubs of Equipos and the players of RsJugadoreNombre, each name once per kind. The
    // walk moves neither record set's current row.
    static std::vector<Found> namesOfLeague(const RecordSet& Equipos,
                                            const RecordSet& RsJugadoreNombre);
    // A search over those names. It walks both record sets, so it is built once and kept;
    // find() is then quick.
    static NameSearch ofLeague(const RecordSet& Equipos, const RecordSet& RsJugadoreNombre);

    // The names the query finds, in Spanish order, a club before a player of the same name;
    // a query of no words finds nothing.
    Rows find(const QString& query) const;
    // Every name, in the order find() lists them.
    const std::vector<Found>& entries() const { return m_entries; }

    // The words of a text without case and accents, as they are compared.
    static QStringList foldedWords(const QString& text);

private:
    // A bit for each letter a to z that begins a folded word, one for any other beginning.
    static constexpr int initialCount = 27;
    static constexpr quint32 otherInitial = 1U << (initialCount - 1);
    static quint32 initialBit(QChar first);

    std::vector<Found> m_entries; // in the order find() lists them
    // Every entry's folded words (one blank between two) in one text, entry after entry, and
    // where each entry's begin, with the end last: one search reads them in order, not from
    // a text of each name's own all over the heap.
    QString m_words;
    std::vector<qsizetype> m_wordStarts;
    std::vector<quint32> m_initials; // of each entry's words: most names are passed over by it
    // The entries with a word of each beginning, in order: a name found has a word beginning as
    // each query word does, so only the fewest of these are read, and one letter is all of them.
    std::array<Rows, initialCount> m_byInitial;
};
