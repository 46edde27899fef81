#pragma once

#include "data/Table.h"

#include <QString>
#include <vector>

// Writes the tables as a Jet4 file at path, all or nothing: the file is written under a
// temporary name beside it and renamed at the end, so a failure leaves no half-written file
// and an existing file at path stays as it was. Returns the reason it failed, or "".
QString writeLeagueFile(const QString& path, const std::vector<Table>& tables);
