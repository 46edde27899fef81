// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ClubOrder.h"

#include "data/Collation.h"

#include <algorithm>

// Orders club keys by the names shown for them: each key is swapped for its name, all the texts
// are ranked together, and clubsInNameOrder sorts by those ranks. A rank stands at the same index
// as its key.
std::vector<quint32> clubNameRanks(const QStringList& keys, const ClubNames& names) {
    QStringList shown;
    shown.reserve(keys.size());
    for (const QString& club : keys)
        shown.append(names.value(club, club));
    return rankTexts(std::vector<QStringView>(shown.cbegin(), shown.cend()), TextOrder::Names);
}

QStringList clubsInNameOrder(const QStringList& keys, const ClubNames& names) {
    QStringList clubs = keys;
    clubs.removeDuplicates();
    // Ranked only after the duplicates are gone, since ranks[i] must belong to clubs[i].
    const std::vector<quint32> ranks = clubNameRanks(clubs, names);
    std::vector<int> order(static_cast<std::size_t>(clubs.size()));
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    // Equal names tie in rank, so the key decides and the order is the same on every run.
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return ranks[a] != ranks[b] ? ranks[a] < ranks[b] : clubs[a] < clubs[b];
    });
    QStringList sorted;
    sorted.reserve(clubs.size());
    for (const int i : order)
        sorted.append(clubs[i]);
    return sorted;
}
