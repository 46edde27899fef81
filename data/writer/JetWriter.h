// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Table.h"

#include <QString>
#include <vector>

enum class JetVersion { Jet3, Jet4 };

// Writes the tables as a new Jet database file that libmdb and mdb-reader read back.
// Columns may be Byte, Integer, Long, Double or Text; values may be Null.
// Returns the reason it failed, or an empty text on success.
QString writeJetFile(const QString& path, const std::vector<Table>& tables, JetVersion version);
