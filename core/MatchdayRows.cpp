// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/MatchdayRows.h"

#include "core/Lookups.h"
#include "core/MatchKey.h"
#include "data/LeagueConditions.h"
#include "data/RecordSet.h"

namespace MatchdayRows {

// Each match takes two lookups in Equipos, one a side. They move the current row of Equipos but
// not that of RsPartidos, whose walk goes on from where it stood.
std::vector<Result> results(RecordSet& RsPartidos, RecordSet& Equipos,
                            const QString& seasonAndMatchday) {
    std::vector<Result> matches;
    // The columns are looked up by name once, before the walk, and then used by index on each row.
    const int partido = RsPartidos.column(u"partido");
    const int casa = RsPartidos.column(u"casa");
    const int fuera = RsPartidos.column(u"fuera");
    const Condition rows = LeagueConditions::matchesOfMatchday(seasonAndMatchday);
    for (bool found = RsPartidos.findFirst(rows); found; found = RsPartidos.findNext(rows)) {
        // The key is cut into its club parts: "195005007012" gives home club 7 and away club 12.
        const QString key = RsPartidos.at(partido).toText();
        matches.push_back({NombredeEquipo(Equipos, MatchKey::homeKey(key)),
                           RsPartidos.at(casa).toText(), RsPartidos.at(fuera).toText(),
                           NombredeEquipo(Equipos, MatchKey::awayKey(key))});
    }
    return matches;
}

// Each goal row gives one entry and nothing is added up, so a player with two rows in the matchday
// is listed twice. The goals stay the text of `gol`.
std::vector<PlayerGoals> sideScorers(RecordSet& RsJugador, const QString& season,
                                     const QString& matchday, int clubKey) {
    std::vector<PlayerGoals> scorers;
    const int nombre = RsJugador.column(u"nombre");
    const int gol = RsJugador.column(u"gol");
    const Condition rows = LeagueConditions::goalsOfClubInMatchday(season, matchday, clubKey);
    for (bool found = RsJugador.findFirst(rows); found; found = RsJugador.findNext(rows))
        scorers.push_back({RsJugador.at(nombre).toText(), RsJugador.at(gol).toText()});
    return scorers;
}

// Walks the squad rows and, for each player, has SumaGolJug search RsJugador. The two record sets
// must be different objects, or the inner search would move the row the outer walk continues from.
std::vector<PlayerGoals> squadGoals(RecordSet& RsJugadoreAnos, RecordSet& RsJugador,
                                    const QString& season, const QString& club) {
    std::vector<PlayerGoals> squad;
    const int nombre = RsJugadoreAnos.column(u"nombre");
    const Condition rows = LeagueConditions::squadOfClubInSeason(season, club);
    for (bool found = RsJugadoreAnos.findFirst(rows); found;
         found = RsJugadoreAnos.findNext(rows)) {
        const QString player = RsJugadoreAnos.at(nombre).toText();
        // The sum goes by season and name, not by club, so a player in two squads of one season
        // shows the same total in both.
        squad.push_back({player, QString::number(SumaGolJug(RsJugador, season, player))});
    }
    return squad;
}

} // namespace MatchdayRows
