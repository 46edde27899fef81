// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ClubOrder.h"

#include "data/Collation.h"

#include <algorithm>

bool clubNameLess(const QString& a, const QString& b, const ClubNames& names) {
    const int byName = compareTexts(names.value(a, a), names.value(b, b), TextOrder::Names);
    return byName != 0 ? byName < 0 : a < b;
}

QStringList clubsInNameOrder(const QStringList& keys, const ClubNames& names) {
    QStringList clubs = keys;
    clubs.removeDuplicates();
    // Each name's sort key made once, not once for every comparison.
    QStringList shown;
    shown.reserve(clubs.size());
    for (const QString& club : clubs)
        shown.append(names.value(club, club));
    const std::vector<quint32> ranks =
        rankTexts(std::vector<QStringView>(shown.cbegin(), shown.cend()), TextOrder::Names);
    std::vector<int> order(static_cast<std::size_t>(clubs.size()));
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return ranks[a] != ranks[b] ? ranks[a] < ranks[b] : clubs[a] < clubs[b];
    });
    QStringList sorted;
    sorted.reserve(clubs.size());
    for (const int i : order)
        sorted.append(clubs[i]);
    return sorted;
}
