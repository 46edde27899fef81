// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/TextMatch.h"

#include <charconv>

namespace TextMatch {

// Folds, reads, slices and compares texts by UTF-16 unit; only foldCase builds a new string. The
// comparisons fold just their first argument, so the second must have been through foldCase
// already. compareFolded lets comparePrefixFolded settle the shared units, then puts the longer
// text last.
QString foldCase(QStringView text) {
    QString folded(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        folded[i] = QChar(foldCase(text[i].unicode()));
    return folded;
}

std::optional<double> readNumber(QStringView text) {
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.sliced(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    // Keys are whole numbers: read plain digits directly, the rest through from_chars.
    if (text.size() <= 15) {
        // At most fifteen digits stay below 10^15, so the sum cannot overflow and its double is
        // exact. "007" gives 7; "12.5" stops at i = 2 and goes on to from_chars.
        qint64 whole = 0;
        qsizetype i = 0;
        for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
            whole = whole * 10 + (text[i].unicode() - u'0');
        if (i == text.size())
            return negative ? -double(whole) : double(whole);
    }
    char digits[64];
    if (text.size() > qsizetype(sizeof digits))
        return std::nullopt;
    // Only digits and points pass, so a second sign or an exponent is refused and the narrowing to
    // char loses nothing.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if ((unit < u'0' || unit > u'9') && unit != u'.')
            return std::nullopt;
        digits[i] = static_cast<char>(unit);
    }
    double number = 0;
    const char* end = digits + text.size();
    const auto [stop, error] = std::from_chars(digits, end, number, std::chars_format::fixed);
    // A number must use up the whole text: "1.2.3" stops at the second point and is refused.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return negative ? -number : number;
}

QStringView slice(QStringView text, int first, int last) {
    const qsizetype start = first - 1;
    if (start < 0 || start >= text.size() || last < first)
        return QStringView();
    // Widening `last` first keeps the sum from overflowing an int. For "abcde", 2..9 starts at 1
    // and takes min(8, 4) units: "bcde".
    return text.sliced(start,
                       std::min<qsizetype>(qsizetype(last) - first + 1, text.size() - start));
}

int comparePrefixFolded(QStringView text, QStringView folded) {
    const qsizetype common = std::min(text.size(), folded.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t unit = foldCase(text[i].unicode());
        if (unit != folded[i].unicode())
            return unit < folded[i].unicode() ? -1 : 1;
    }
    // "ab" against "abc" gives -1, but "abcd" against "abc" gives 0.
    return text.size() < folded.size() ? -1 : 0;
}

int compareFolded(QStringView text, QStringView folded) {
    if (const int order = comparePrefixFolded(text, folded))
        return order;
    return text.size() > folded.size() ? 1 : 0;
}

} // namespace TextMatch
