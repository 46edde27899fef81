// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/WindowState.h"

WindowState::WindowState(QString programFolder, LeagueDatabase database)
    : folder(std::move(programFolder))
    , m_baseDatos(std::move(database))
    , m_queries(m_baseDatos)
    , Equipos(m_queries.Equipos)
    , RsPartidos(m_queries.RsPartidos)
    , RsTemporad(m_queries.RsTemporad)
    , RsJugador(m_queries.RsJugador)
    , RsJugadoreAnos(m_queries.RsJugadoreAnos)
    , RsJugadoreNombre(m_queries.RsJugadoreNombre)
    , RsTempotot(m_queries.RsTempotot)
    , playerNames(RsJugadoreNombre) {}
