// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Table.h"
#include "data/writer/JetWriter.h"

#include <vector>

// The six league tables with every column the browser needs, filled with the values that
// are hard to carry through a Jet file: Null beside empty text, accents, quotes, non-Latin
// letters (Jet4 only, Jet3 holds Windows-1252), negative numbers, fractions, Jet3 rows long
// enough for a jump table, and a goal table of `goalRows` rows over many pages.
std::vector<Table> roundTripTables(JetVersion version, int goalRows);

// The same tables without the one named.
std::vector<Table> withoutTable(std::vector<Table> tables, const QString& name);
