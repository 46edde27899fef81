// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LeagueReader.h"

#include <QString>

// What start-up reads, once, in this process: the league file, then its tables checked
// against the league's schema (a field of the wrong kind comes back as an error naming the
// file).
ReadResult openLeagueDatabase(const QString& path);
