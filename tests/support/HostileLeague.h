// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class LeagueFixture;

// Names no view may trip over: quotes, wildcard and path characters, "..", 255 characters,
// control characters and symbols. Jet4 text holds UCS-2 only, so characters outside the
// Basic Multilingual Plane (most emoji) cannot be stored at all; BMP symbols stand for them.
QStringList hostileNames();

// The club named `outside`: its crest would be a file one folder up from the program's.
QString clubOutsideTheFolder(const QString& fileBaseName);

// Fills the fixture with the data the views get no guarantee about: a row of Nulls in every
// table, empty names, club keys equipos lacks, scores outside 0 to 12, a club with a hundred
// temporad rows, and every hostile name as a club (with matches in 1929), a player (with goals
// and a squad row) and an all-time row. Seasons other than 1929 and 1930 have no rows at all.
void fillHostileLeague(LeagueFixture& fixture, const QString& outsideClub);

// Name of the club with a hundred standings rows.
QString centuryClub();
