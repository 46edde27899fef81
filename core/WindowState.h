// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/PlayerNames.h"
#include "data/LeagueDatabase.h"
#include "data/LeagueQueries.h"

#include <QString>

// Everything the views share for the life of the window: the league's folder, the league
// tables with their seven record sets, and the window-level texts and marks.
class WindowState {
public:
    WindowState(QString folder, LeagueDatabase database);
    WindowState(const WindowState&) = delete;
    WindowState& operator=(const WindowState&) = delete;

    const QString folder; // the league's folder: the pictures

private:
    const LeagueDatabase m_baseDatos; // the tables the record sets read; declared before them
    LeagueQueries m_queries;

public:
    RecordSet& Equipos;
    RecordSet& RsPartidos;
    RecordSet& RsTemporad;
    RecordSet& RsJugador;
    RecordSet& RsJugadoreAnos;
    RecordSet& RsJugadoreNombre;
    RecordSet& RsTempotot;
    const PlayerNames playerNames; // of RsJugadoreNombre, for the player picker

    QString EquipoElegido;
    QString TextoBusqueda;
    QString TextoBusqueda2;
    QString TextoBusqueda3;
};
