// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SeasonMatch.h"

#include <QStringList>
#include <vector>

// Each club key's rank in the order of their names (a club without a name by its key): equal
// names have equal ranks. Each name's sort key is made once, not once for every comparison.
std::vector<quint32> clubNameRanks(const QStringList& keys, const ClubNames& names);

// The club keys, each once, in that order.
QStringList clubsInNameOrder(const QStringList& keys, const ClubNames& names);
