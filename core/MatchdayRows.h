// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

class RecordSet;

// What the tab "Jornada" lists, each in the record set's order.
namespace MatchdayRows {

struct Result {
    QString home; // club names from Equipos; empty for a key no club has
    QString homeGoals;
    QString awayGoals;
    QString away;
};
// The matches of RsPartidos whose key begins with the season and two-digit matchday.
std::vector<Result> results(RecordSet& RsPartidos, RecordSet& Equipos,
                            const QString& seasonAndMatchday);

struct PlayerGoals {
    QString name;
    QString goals;
};
// The goal rows of RsJugador of the club (by key) in one matchday (two digits) of a season.
std::vector<PlayerGoals> sideScorers(RecordSet& RsJugador, const QString& season,
                                     const QString& matchday, int clubKey);
// The squad of the club (by name) in the season, each player with his goals of the season
// for every club (SumaGolJug).
std::vector<PlayerGoals> squadGoals(RecordSet& RsJugadoreAnos, RecordSet& RsJugador,
                                    const QString& season, const QString& club);

} // namespace MatchdayRows
