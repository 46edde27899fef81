// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LeagueDatabase.h"
#include "data/LeagueReading.h"
#include "data/RecordSet.h"

#include <memory>

// The seven record sets the views share, each over one table in its query's order.
// Built once the tables have been read and checked, side by side, each with the indexes its
// searches use; they live as long as the window.
struct LeagueQueries {
    LeagueQueries() = default; // of no league: every record set empty
    explicit LeagueQueries(const LeagueDatabase& database);
    // Each record set is built as soon as its table is read.
    explicit LeagueQueries(const LeagueReading& reading);

    RecordSet Equipos;          // equipos ORDER BY nombre
    RecordSet RsPartidos;       // partidos ORDER BY partido
    RecordSet RsTemporad;       // temporad ORDER BY temporada, puesto
    RecordSet RsJugador;        // jugador ORDER BY temp, jorn, equipo
    RecordSet RsJugadoreAnos;   // jugadore ORDER BY anos, equipo, nombre
    RecordSet RsJugadoreNombre; // jugadore ORDER BY nombre, anos, equipo
    RecordSet RsTempotot;       // tempotot ORDER BY puesto

private:
    struct Building; // the seven, each on a thread of its own
    explicit LeagueQueries(Building&& building);
};
