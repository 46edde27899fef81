// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

// How the record sets order the texts of a field.
enum class TextOrder {
    // Keys and season labels: unit by unit, case ignored, an accented letter beside its base
    // letter, "ñ" after "n"; a blank before a digit, so a blank-padded key comes first.
    Keys,
    // Club and player names as a Spanish reader orders them (ICU's Spanish collation): case
    // ignored, accents weigh less than letters, "ñ" a letter of its own after "n", symbols
    // before digits, letters such as "Ł" or "Æ" beside their base letters, blanks counted.
    // Apostrophes, hyphens and periods are skipped ("O'Donnell" as "ODonnell"); they only
    // tell apart names that are otherwise equal, so that a name written with and without them
    // does not interleave with the other in a list.
    Names,
};

// <0, 0 or >0 as a comes before, ties with or comes after b.
int compareTexts(QStringView a, QStringView b, TextOrder order);

// The rank of each text in the order, from 0; texts the order cannot tell apart share a rank,
// and the ranks leave no gaps. Each text's sort key is made once, however many texts there are.
std::vector<quint32> rankTexts(const std::vector<QStringView>& texts, TextOrder order);
