// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/RecordSetNames.h"

#include "data/LeagueQueries.h"

#include <QString>
#include <utility>

// A name is looked up in a list that pairs each text with a pointer to a member, which is then
// applied to the given queries. The result refers into that object, so it must not outlive it.
// Names match with exact case.
RecordSet& recordSetNamed(LeagueQueries& queries, QStringView name) {
    const std::pair<const char*, RecordSet LeagueQueries::*> all[] = {
        {"Equipos", &LeagueQueries::Equipos},
        {"RsPartidos", &LeagueQueries::RsPartidos},
        {"RsTemporad", &LeagueQueries::RsTemporad},
        {"RsJugador", &LeagueQueries::RsJugador},
        {"RsJugadoreAnos", &LeagueQueries::RsJugadoreAnos},
        {"RsJugadoreNombre", &LeagueQueries::RsJugadoreNombre},
        {"RsTempotot", &LeagueQueries::RsTempotot},
    };
    for (const auto& [recordSetName, member] : all) {
        if (name == QLatin1String(recordSetName))
            return queries.*member;
    }
    // Ends the process, so no return is needed after it.
    qFatal("no record set %s", qPrintable(name.toString()));
}
