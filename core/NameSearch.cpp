// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NameSearch.h"

#include "data/Collation.h"
#include "data/RecordSet.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace {

// A character without case and accents: its first letter after decomposition, folded.
char16_t computeBase(char16_t unit) {
    const QString decomposed = QString(QChar(unit)).normalized(QString::NormalizationForm_D);
    const QChar base = decomposed.isEmpty() ? QChar(unit) : decomposed.front();
    return base.toCaseFolded().unicode();
}

// Latin letters are looked up rather than decomposed each time.
constexpr int tableSize = 0x250;

char16_t baseOf(char16_t unit) {
    static const std::array<char16_t, tableSize> table = [] {
        std::array<char16_t, tableSize> bases{};
        for (int u = 0; u < tableSize; ++u)
            bases[u] = computeBase(static_cast<char16_t>(u));
        return bases;
    }();
    return unit < tableSize ? table[unit] : computeBase(unit);
}

// Each query word begins a later word of the name than the one before: taking the earliest
// such word each time finds a match whenever there is one.
// A query word holds no blank, so it cannot match across two of the name's words.
bool wordsMatch(QStringView nameWords, const QStringList& queryWords) {
    qsizetype next = 0; // where the next word of the name begins
    const auto wordAfter = [&](qsizetype at) {
        const qsizetype blank = nameWords.indexOf(u' ', at);
        return blank < 0 ? nameWords.size() : blank + 1;
    };
    for (const QString& word : queryWords) {
        while (next < nameWords.size() && !nameWords.sliced(next).startsWith(word))
            next = wordAfter(next);
        if (next >= nameWords.size())
            return false;
        next = wordAfter(next);
    }
    return true;
}

void addNames(const RecordSet& records, NameSearch::Kind kind,
              std::vector<NameSearch::Found>& names) {
    // The values live as long as the table, so the walk compares them without copies.
    QStringView last;
    const int nombre = records.column(u"nombre");
    if (nombre < 0)
        return;
    for (int position = 0; position < records.rowCount(); ++position) {
        const QStringView name = records.table().at(records.tableRow(position), nombre).textView();
        // Rows of one player follow each other; equal names are listed once.
        if (!name.isEmpty() && name != last)
            names.push_back({name.toString(), kind});
        last = name;
    }
}

} // namespace

NameSearch::NameSearch(std::vector<Found> names) {
    std::vector<QStringView> texts;
    texts.reserve(names.size());
    for (const Found& found : names)
        texts.push_back(found.name);
    const std::vector<quint32> ranks = rankTexts(texts, TextOrder::Names);
    std::vector<size_t> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return std::pair(ranks[a], names[a].kind) < std::pair(ranks[b], names[b].kind);
    });
    m_entries.reserve(names.size());
    m_wordStarts.reserve(names.size() + 1);
    m_initials.reserve(names.size());
    for (const size_t i : order) {
        const QStringList words = foldedWords(names[i].name);
        quint32 initials = 0;
        for (const QString& word : words)
            initials |= initialBit(word.front());
        for (int initial = 0; initial < initialCount; ++initial) {
            if (initials & (1U << initial))
                m_byInitial[initial].push_back(static_cast<std::uint32_t>(m_entries.size()));
        }
        m_wordStarts.push_back(m_words.size());
        m_words += words.join(u' ');
        m_initials.push_back(initials);
        m_entries.push_back(std::move(names[i]));
    }
    m_wordStarts.push_back(m_words.size());
}

quint32 NameSearch::initialBit(QChar first) {
    const char16_t unit = first.unicode();
    return unit >= u'a' && unit <= u'z' ? 1U << (unit - u'a') : otherInitial;
}

std::vector<NameSearch::Found> NameSearch::namesOfLeague(const RecordSet& Equipos,
                                                         const RecordSet& RsJugadoreNombre) {
    std::vector<Found> names;
    addNames(Equipos, Kind::Club, names);
    addNames(RsJugadoreNombre, Kind::Player, names);
    return names;
}

NameSearch NameSearch::ofLeague(const RecordSet& Equipos, const RecordSet& RsJugadoreNombre) {
    return NameSearch(namesOfLeague(Equipos, RsJugadoreNombre));
}

NameSearch::Rows NameSearch::find(const QString& query) const {
    const QStringList queryWords = foldedWords(query);
    if (queryWords.isEmpty())
        return {};
    quint32 needed = 0;
    for (const QString& word : queryWords)
        needed |= initialBit(word.front());
    const Rows* candidates = nullptr;
    for (int initial = 0; initial < initialCount; ++initial) {
        const Rows& rows = m_byInitial[initial];
        if ((needed & (1U << initial)) && (!candidates || rows.size() < candidates->size()))
            candidates = &rows;
    }
    // A letter a to z finds the names with a word it begins: its list as it stands. The other
    // beginnings share a list, which must be read.
    const bool oneLetter = queryWords.size() == 1 && queryWords.front().size() == 1;
    if (oneLetter && needed != otherInitial)
        return *candidates;
    Rows found;
    const QStringView words(m_words);
    for (const std::uint32_t i : *candidates) {
        if ((m_initials[i] & needed) != needed)
            continue;
        const qsizetype start = m_wordStarts[i];
        if (wordsMatch(words.sliced(start, m_wordStarts[i + 1] - start), queryWords))
            found.push_back(i);
    }
    return found;
}

QStringList NameSearch::foldedWords(const QString& text) {
    QStringList words;
    QString word;
    for (const QChar c : text) {
        if (c.isLetterOrNumber()) {
            word.append(QChar(baseOf(c.unicode())));
        } else if (!c.isMark() && !word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}
