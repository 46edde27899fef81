// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

class RecordSet;

// The `clave` of the club of Equipos named `name`; none when no club bears the name (an
// empty name included). Moves only Equipos.
std::optional<int> clubKeyOf(RecordSet& Equipos, const QString& name);
