// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PickerSearch.h"

#include "core/PlayerNames.h"
#include "data/LeagueConditions.h"
#include "data/RecordSet.h"

namespace {

// Walks the rows whose `nombre` begins with the typed text and hands each name to `take`.
template <typename Take> void walkNames(RecordSet& records, const Condition& condition, Take take) {
    const int nombre = records.column(u"nombre");
    for (bool found = records.findFirst(condition); found; found = records.findNext(condition))
        take(records.at(nombre).toText());
}

} // namespace

namespace PickerSearch {

QStringList clubs(RecordSet& Equipos, const QString& typed, const QString& excluded) {
    QStringList names;
    if (typed.isEmpty())
        return names;
    walkNames(Equipos, LeagueConditions::clubNameBeginsWith(typed), [&](const QString& name) {
        if (name != excluded)
            names.append(name);
    });
    return names;
}

QStringList players(const PlayerNames& names, const QString& typed) {
    return names.beginningWith(typed);
}

} // namespace PickerSearch
