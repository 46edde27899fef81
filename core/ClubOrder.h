// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SeasonMatch.h"

#include <QStringList>

// Whether club key a comes before b in the order of their names (a club without a name by
// its key; equal names by key).
bool clubNameLess(const QString& a, const QString& b, const ClubNames& names);

// The club keys, each once, in that order.
QStringList clubsInNameOrder(const QStringList& keys, const ClubNames& names);
