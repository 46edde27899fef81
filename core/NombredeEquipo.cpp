// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Lookups.h"
#include "data/LeagueConditions.h"
#include "data/RecordSet.h"

// Finds a club's name by its key; the search moves the current row of Equipos, so no caller may be
// walking Equipos meanwhile.
QString NombredeEquipo(RecordSet& Equipos, int CodEquipo) {
    if (!Equipos.findFirst(LeagueConditions::clubWithKey(CodEquipo)))
        return QString();
    return Equipos.field(u"nombre").toText();
}
