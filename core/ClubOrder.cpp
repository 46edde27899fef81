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
    std::sort(clubs.begin(), clubs.end(),
              [&](const QString& a, const QString& b) { return clubNameLess(a, b, names); });
    return clubs;
}
