// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <vector>

class RecordSet;

// Every row of the all-time table, in the record set's order: puesto, equipo, puntos, gf, gc,
// temporadas.
using AllTimeRow = std::array<QString, 6>;
std::vector<AllTimeRow> allTimeRows(RecordSet& RsTempotot);
