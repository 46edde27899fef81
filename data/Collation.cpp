#include "data/Collation.h"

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

} // namespace

std::vector<quint32> rankSpanish(const std::vector<QStringView>& texts) {
    std::vector<char32_t> pool;
    std::vector<size_t> ends; // where each text's key ends in the pool
    ends.reserve(texts.size());
    for (const QStringView text : texts) {
        appendKey(text, pool);
        ends.push_back(pool.size());
    }
    const auto compareKeys = [&](size_t a, size_t b) {
        const auto key = [&](size_t i) {
            return pool.begin() + (i ? ends[i - 1] : 0);
        };
        return std::lexicographical_compare_three_way(key(a), pool.begin() + ends[a], key(b),
                                                      pool.begin() + ends[b]);
    };
    std::vector<size_t> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return compareKeys(a, b) < 0; });
    std::vector<quint32> ranks(texts.size());
    quint32 rank = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && compareKeys(order[i - 1], order[i]) != 0)
            ++rank;
        ranks[order[i]] = rank;
    }
    return ranks;
}

int compareSpanish(QStringView a, QStringView b) {
    const std::vector<quint32> ranks = rankSpanish({a, b});
    return ranks[0] < ranks[1] ? -1 : (ranks[0] > ranks[1] ? 1 : 0);
}
