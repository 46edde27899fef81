// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// How conditions read field texts: case folded one UTF-16 unit at a time, numbers read from
// text, slices of a text. The scan and the indexes share them so both give the same answers.
namespace TextMatch {

// One UTF-16 unit without its case; plain ASCII takes no table look-up.
inline char16_t foldCase(char16_t unit) {
    if (unit < 0x80)
        return unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit;
    return static_cast<char16_t>(QChar::toCaseFolded(static_cast<char32_t>(unit)));
}

QString foldCase(QStringView text);

// A text read as a number: blanks around it, an optional sign, digits with an optional
// decimal point, nothing else; the decimal point is always '.', whatever the locale.
std::optional<double> readNumber(QStringView text);

// Characters first..last (1-based) of a text, as far as the text reaches.
QStringView slice(QStringView text, int first, int last);

// The text without its case against an already folded one, unit by unit: <0, 0 or >0.
int compareFolded(QStringView text, QStringView folded);
// The same over the first folded.size() units only: 0 when text begins with folded.
int comparePrefixFolded(QStringView text, QStringView folded);

inline bool startsWithFolded(QStringView text, QStringView folded) {
    return text.size() >= folded.size() && comparePrefixFolded(text, folded) == 0;
}

inline bool equalsFolded(QStringView text, QStringView folded) {
    return text.size() == folded.size() && comparePrefixFolded(text, folded) == 0;
}

} // namespace TextMatch
