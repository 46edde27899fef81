// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ClubRecord.h"

#include "data/LeagueConditions.h"
#include "data/RecordSet.h"

// Searches by name and reads the fields from the row found, so Equipos stays on that club. The
// stadium is kept as a Value so that a Null is not lost.
std::optional<ClubRecord> clubRecord(RecordSet& Equipos, const QString& name) {
    if (!Equipos.findFirst(LeagueConditions::clubNamed(name)))
        return std::nullopt;
    return ClubRecord{static_cast<int>(Equipos.field(u"clave").toNumber()),
                      Equipos.field(u"nombre").toText(), Equipos.field(u"completo").toText(),
                      Equipos.field(u"estadio")};
}
