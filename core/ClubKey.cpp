// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ClubKey.h"

#include "data/LeagueConditions.h"
#include "data/RecordSet.h"

// An empty name returns before any search, so Equipos is not moved; otherwise clave is read from
// the row found.
std::optional<int> clubKeyOf(RecordSet& Equipos, const QString& name) {
    if (name.isEmpty() || !Equipos.findFirst(LeagueConditions::clubNamed(name)))
        return std::nullopt;
    return static_cast<int>(Equipos.field(u"clave").toNumber());
}
