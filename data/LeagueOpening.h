// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LeagueQueries.h"
#include "data/LeagueReader.h"

#include <QString>

// What start-up reads, once, in this process: the league file, then its tables checked
// against the league's schema (a field of the wrong kind comes back as an error naming the
// file).
ReadResult openLeagueDatabase(const QString& path);

// A league opened as above, with its seven record sets; they are empty when it could not be.
struct OpenedLeague {
    ReadResult read;
    LeagueQueries queries;
};

// The same, with each record set built as soon as its table is read, while the other tables
// still are.
OpenedLeague openLeague(const QString& path);
