// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Table.h"

#include <QString>
#include <vector>

// Writes the tables as a Jet4 file at path, all or nothing: the file is written under a hidden
// temporary name beside it and renamed at the end, so a failure (or SIGTERM) leaves no
// half-written file and an existing file at path stays as it was. Only a regular file is
// replaced. Returns the reason it failed in Spanish, without the path, or "".
QString writeLeagueFile(const QString& path, const std::vector<Table>& tables);
