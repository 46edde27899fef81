// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PlayerCareer.h"

#include "core/Lookups.h"
#include "data/LeagueConditions.h"
#include "data/RecordSet.h"

// Gathers a player's career in one walk of his goal rows: each row is listed and added to the
// total, and a season row is started when the season differs from the last one taken. This counts
// on the rows of one season standing together. The club lookup moves only Equipos, so the walk of
// RsJugador is not disturbed.
PlayerCareer playerCareer(RecordSet& RsJugador, RecordSet& Equipos, const QString& player) {
    PlayerCareer career;
    const int temp = RsJugador.column(u"temp");
    const int jorn = RsJugador.column(u"jorn");
    const int gol = RsJugador.column(u"gol");
    const int equipo = RsJugador.column(u"equipo");
    const Condition rows = LeagueConditions::goalsOfPlayer(player);
    QString lastSeason;
    for (bool found = RsJugador.findFirst(rows); found; found = RsJugador.findNext(rows)) {
        const Value& season = RsJugador.at(temp);
        const Value& goals = RsJugador.at(gol);
        const QString seasonText = season.toText();
        career.total += static_cast<int>(goals.toNumber());
        career.goalRows.push_back({seasonText, RsJugador.at(jorn).toText(), goals.toText()});
        // A Null season leaves `lastSeason` as it was, so rows of 1950, Null and 1950 start one
        // season row, not two.
        if (!season.isNull() && seasonText != lastSeason) {
            const int club = static_cast<int>(RsJugador.at(equipo).toNumber());
            career.seasons.push_back({NombredeEquipo(Equipos, club), seasonText});
            lastSeason = seasonText;
        }
    }
    return career;
}
