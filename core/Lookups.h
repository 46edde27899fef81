// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class RecordSet;

// The window's shared lookups. Each moves only the record set it is given, so it may run
// inside a walk of another record set.

// The `nombre` of the club whose `clave` is CodEquipo; empty when no club has that key.
QString NombredeEquipo(RecordSet& Equipos, int CodEquipo);

// A player's goals in one season, for every club (players of one name counted together).
// A Null `gol` counts as 0.
int SumaGolJug(RecordSet& RsJugador, const QString& Tempo, const QString& Nombrejug);

// The text of a season row's incidence code; the empty text for a code not known.
QString Incidencia(const QString& CodInci);
