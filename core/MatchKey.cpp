// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/MatchKey.h"

#include <QString>
#include <algorithm>

namespace MatchKey {

namespace {

int keyAt(QStringView partido, qsizetype start) {
    if (partido.size() <= start)
        return 0;
    bool ok = false;
    const int key =
        partido.sliced(start, std::min<qsizetype>(3, partido.size() - start)).trimmed().toInt(&ok);
    return ok ? key : 0;
}

} // namespace

QString matchday(QStringView partido) {
    return partido.mid(4, 2).toString();
}

int homeKey(QStringView partido) {
    return keyAt(partido, 6);
}

int awayKey(QStringView partido) {
    return keyAt(partido, 9);
}

} // namespace MatchKey
