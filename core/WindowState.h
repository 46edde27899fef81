// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/LeagueData.h"

#include <QString>

// Everything the views share for the life of the window: the league's folder, the league
// tables with their seven record sets, and the window-level texts and marks.
// The window is built before its league is read, so the state first holds no league; open()
// moves the league in before any view reads it.
class WindowState {
public:
    explicit WindowState(QString folder);
    WindowState(QString folder, LeagueDatabase database);
    WindowState(const WindowState&) = delete;
    WindowState& operator=(const WindowState&) = delete;

    void open(LeagueData league);

    const QString folder; // the league's folder: the pictures

private:
    LeagueData m_league; // declared before the names for its parts below

public:
    RecordSet& Equipos;
    RecordSet& RsPartidos;
    RecordSet& RsTemporad;
    RecordSet& RsJugador;
    RecordSet& RsJugadoreAnos;
    RecordSet& RsJugadoreNombre;
    RecordSet& RsTempotot;
    const PlayerNames& playerNames; // of RsJugadoreNombre, for the player picker
    const ClubNames& clubNames;     // of Equipos, by key

    QString EquipoElegido;
    QString TextoBusqueda;
    QString TextoBusqueda2;
    QString TextoBusqueda3;
};
