// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/WindowState.h"

// Binds the public names to parts of m_league, which holds no league yet; opening one replaces its
// contents in place, so the references stay good.
WindowState::WindowState(QString programFolder)
    : folder(std::move(programFolder))
    , Equipos(m_league.queries.Equipos)
    , RsPartidos(m_league.queries.RsPartidos)
    , RsTemporad(m_league.queries.RsTemporad)
    , RsJugador(m_league.queries.RsJugador)
    , RsJugadoreAnos(m_league.queries.RsJugadoreAnos)
    , RsJugadoreNombre(m_league.queries.RsJugadoreNombre)
    , RsTempotot(m_league.queries.RsTempotot)
    , playerNames(m_league.playerNames)
    , clubNames(m_league.clubNames) {}

WindowState::WindowState(QString programFolder, LeagueDatabase database)
    : WindowState(std::move(programFolder)) {
    // The record sets are made in a statement of their own because the next one moves the database
    // away, and argument order is unspecified.
    LeagueQueries recordSets(database);
    open(LeagueData(std::move(database), std::move(recordSets)));
}

void WindowState::open(LeagueData league) {
    // Every name above refers to a part of m_league, which stays where it is.
    m_league = std::move(league);
}
