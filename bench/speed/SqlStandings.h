// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class SqliteLeague;

// A season's table after a matchday (0: every matchday) answered in SQL as the league ranks
// it: the clubs' totals in one query; the clubs level on points put in order by the same query
// over only the matches between them, again for any still level; then by goal difference,
// goals for and name. `venue` 0 counts every match, 1 the home ones, 2 the away ones.
// Returns the rows, best first: club key, points, goal difference, goals for, name, played,
// won, drawn, lost, goals against.
QList<QStringList> sqlStandings(SqliteLeague& db, const QString& season, int lastMatchday,
                                int venue);
