// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Collation.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <array>
#include <numeric>

namespace {

// Texts that differ only in accents tie on the letters and are then told apart by their
// accents, an unaccented letter first.
constexpr char32_t separator = 1;

struct Weights {
    char32_t primary;
    char32_t accent;
};

// Room for "ñ" between "n" and "o": every character gets an even weight, "ñ" the odd one
// after "n".
constexpr char32_t primaryOf(char32_t codePoint) {
    return codePoint * 2 + 2;
}

Weights computeWeights(char16_t unit) {
    const QString decomposed = QString(QChar(unit)).normalized(QString::NormalizationForm_D);
    const QChar base = decomposed.isEmpty() ? QChar(unit) : decomposed.front();
    const char16_t mark = decomposed.size() > 1 ? decomposed.at(1).unicode() : 0;
    const char16_t folded = base.toCaseFolded().unicode();
    if (folded == u'n' && mark == 0x0303) // "ñ" is a letter of its own, not an accented "n"
        return {primaryOf(u'n') + 1, 0};
    return {primaryOf(folded), mark};
}

// Latin letters with their accents, looked up rather than decomposed each time.
constexpr int tableSize = 0x250;

const std::array<Weights, tableSize>& latinWeights() {
    static const std::array<Weights, tableSize> table = [] {
        std::array<Weights, tableSize> weights{};
        for (int unit = 0; unit < tableSize; ++unit)
            weights[unit] = computeWeights(static_cast<char16_t>(unit));
        return weights;
    }();
    return table;
}

Weights weightsOf(char16_t unit) {
    if (unit < tableSize)
        return latinWeights()[unit];
    return computeWeights(unit);
}

// A key is the letters' primary weights, a separator below every weight, then one accent
// weight per letter; two keys compared element by element order their texts.
void appendKey(QStringView text, std::vector<char32_t>& key) {
    const size_t start = key.size();
    const size_t length = static_cast<size_t>(text.size());
    key.resize(start + 2 * length + 1);
    char32_t* primary = key.data() + start;
    char32_t* accent = primary + length + 1;
    for (size_t i = 0; i < length; ++i) {
        const Weights weights = weightsOf(text[i].unicode());
        primary[i] = weights.primary;
        accent[i] = weights.accent;
    }
    primary[length] = separator;
}

// Ranks the items 0..count-1 by a three-way comparison: sorted once, equal neighbours sharing
// a rank.
template <typename Compare> std::vector<quint32> rankBy(size_t count, Compare compare) {
    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return compare(a, b) < 0; });
    std::vector<quint32> ranks(count);
    quint32 rank = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && compare(order[i - 1], order[i]) != 0)
            ++rank;
        ranks[order[i]] = rank;
    }
    return ranks;
}

std::vector<quint32> rankKeys(const std::vector<QStringView>& texts) {
    // Sized at once: the pool is the largest thing a record set is built with, and growing it
    // would keep its old copy beside the new one.
    size_t poolSize = 0;
    for (const QStringView text : texts)
        poolSize += 2 * static_cast<size_t>(text.size()) + 1;
    std::vector<char32_t> pool;
    pool.reserve(poolSize);
    std::vector<size_t> ends; // where each text's key ends in the pool
    ends.reserve(texts.size());
    for (const QStringView text : texts) {
        appendKey(text, pool);
        ends.push_back(pool.size());
    }
    const auto keyStart = [&](size_t i) {
        return pool.begin() + (i ? ends[i - 1] : 0);
    };
    return rankBy(texts.size(), [&](size_t a, size_t b) {
        const auto order = std::lexicographical_compare_three_way(
            keyStart(a), pool.begin() + ends[a], keyStart(b), pool.begin() + ends[b]);
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    });
}

// The characters a name's order skips: apostrophes, hyphens and periods.
bool skippedInNames(QChar unit) {
    switch (unit.unicode()) {
    case u'\'':
    case u'\u2019': // right single quotation mark, the typographic apostrophe
    case u'\u02BC': // modifier letter apostrophe
    case u'-':
    case u'\u2010': // hyphen
    case u'\u2011': // non-breaking hyphen
    case u'.':
        return true;
    default:
        return false;
    }
}

// One collator per thread, made on first use: making one loads ICU's rules for the language.
const QCollator& nameCollator() {
    thread_local const QCollator collator = [] {
        QCollator spanish(QLocale(QLocale::Spanish, QLocale::Spain));
        spanish.setCaseSensitivity(Qt::CaseInsensitive);
        return spanish;
    }();
    return collator;
}

std::vector<quint32> rankNames(const std::vector<QStringView>& texts) {
    const QCollator& collator = nameCollator();
    std::vector<QCollatorSortKey> keys;      // of each text without the skipped characters
    std::vector<QCollatorSortKey> wholeKeys; // of the texts that hold any, whole
    std::vector<qsizetype> wholeKeyOf(texts.size(), -1);
    keys.reserve(texts.size());
    QString skipped;
    for (size_t i = 0; i < texts.size(); ++i) {
        const QStringView text = texts[i];
        if (std::none_of(text.begin(), text.end(), skippedInNames)) {
            keys.push_back(collator.sortKey(text.toString()));
            continue;
        }
        skipped.clear();
        std::copy_if(text.begin(), text.end(), std::back_inserter(skipped),
                     [](QChar unit) { return !skippedInNames(unit); });
        keys.push_back(collator.sortKey(skipped));
        wholeKeyOf[i] = static_cast<qsizetype>(wholeKeys.size());
        wholeKeys.push_back(collator.sortKey(text.toString()));
    }
    const auto wholeKey = [&](size_t i) -> const QCollatorSortKey& {
        return wholeKeyOf[i] < 0 ? keys[i] : wholeKeys[size_t(wholeKeyOf[i])];
    };
    return rankBy(texts.size(), [&](size_t a, size_t b) {
        if (const int order = keys[a].compare(keys[b]))
            return order;
        return wholeKeyOf[a] < 0 && wholeKeyOf[b] < 0 ? 0 : wholeKey(a).compare(wholeKey(b));
    });
}

} // namespace

std::vector<quint32> rankTexts(const std::vector<QStringView>& texts, TextOrder order) {
    return order == TextOrder::Names ? rankNames(texts) : rankKeys(texts);
}

int compareTexts(QStringView a, QStringView b, TextOrder order) {
    const std::vector<quint32> ranks = rankTexts({a, b}, order);
    return ranks[0] < ranks[1] ? -1 : (ranks[0] > ranks[1] ? 1 : 0);
}
