// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Condition.h"

#include <QString>

// Every search the views run, one named constructor each, so no view builds its own.
// Club keys are compared as numbers with the key slices of `partido`; season labels,
// matchdays and names are literal texts.
namespace LeagueConditions {

// Equipos
Condition clubNamed(const QString& name);           // nombre = name
Condition clubWithKey(int key);                     // clave = key
Condition clubNameBeginsWith(const QString& typed); // nombre begins with typed

// RsPartidos (partido: 1-4 season, 5-6 matchday, 7-9 home key, 10-12 away key)
Condition matchesOfClubInSeason(int key, const QString& season);
Condition matchesOfClub(int key);
Condition matchesOfSeason(const QString& season);
Condition matchesOfMatchday(const QString& seasonAndMatchday); // first six characters
Condition matchesOfFixture(int homeKey, int awayKey);

// RsTemporad
Condition standingsOfClub(const QString& club);     // equipo = club
Condition standingsOfSeason(const QString& season); // temporada = season

// RsJugador
Condition goalsOfPlayerInSeason(const QString& season, const QString& player);
Condition goalsOfClubInMatchday(const QString& season, const QString& matchday, int key);
Condition goalsOfClubInSeason(int key, const QString& season);
Condition goalsOfClub(int key);
Condition goalsOfPlayer(const QString& player);
Condition goalsOfSeason(const QString& season); // every club: "TODO EL AÑO"

// RsJugadoreAnos / RsJugadoreNombre
Condition squadOfClubInSeason(const QString& season, const QString& club);
Condition squadRowsOfPlayer(const QString& player);
Condition playerNameBeginsWith(const QString& typed);

} // namespace LeagueConditions
