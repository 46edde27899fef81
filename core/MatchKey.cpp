// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/MatchKey.h"

#include <QString>
#include <algorithm>

namespace MatchKey {

namespace {

// A slice as a number, 0 when it reads as none. Digits alone, as nearly every key has them,
// are read here: a walk of the league reads thousands of keys, and toInt() is the slower road.
int number(QStringView slice) {
    slice = slice.trimmed();
    if (!slice.isEmpty() && slice.size() <= 3 &&
        std::all_of(slice.begin(), slice.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        int value = 0;
        for (const QChar c : slice)
            value = value * 10 + (c.unicode() - u'0');
        return value;
    }
    bool ok = false;
    const int value = slice.toInt(&ok);
    return ok ? value : 0;
}

int keyAt(QStringView partido, qsizetype start) {
    if (partido.size() <= start)
        return 0;
    return number(partido.sliced(start, std::min<qsizetype>(3, partido.size() - start)));
}

} // namespace

QString matchday(QStringView partido) {
    return partido.mid(4, 2).toString();
}

int matchdayNumber(QStringView partido) {
    return number(partido.mid(4, 2));
}

int homeKey(QStringView partido) {
    return keyAt(partido, 6);
}

int awayKey(QStringView partido) {
    return keyAt(partido, 9);
}

} // namespace MatchKey
