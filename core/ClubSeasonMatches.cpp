// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ClubSeasonMatches.h"

#include "core/FirstHalfSize.h"
#include "core/GoalText.h"
#include "core/Lookups.h"
#include "core/MatchKey.h"
#include "core/SeasonNumber.h"
#include "data/LeagueConditions.h"
#include "data/RecordSet.h"

// Walks the club's matches of one season in the record set's order, makes each a row of club names
// and goal texts, and adds it to the totals. The running totals also choose the half a row goes
// to, so a match may be added to them only after its row is placed.
ClubSeasonMatches clubSeasonMatches(RecordSet& RsPartidos, RecordSet& Equipos, int clubKey,
                                    const QString& season) {
    ClubSeasonMatches result;
    const QString seasonNumber = seasonNumberText(season);
    const int firstHalf = firstHalfSize(seasonNumber);
    const int partido = RsPartidos.column(u"partido");
    const int casa = RsPartidos.column(u"casa");
    const int fuera = RsPartidos.column(u"fuera");
    const Condition rows = LeagueConditions::matchesOfClubInSeason(clubKey, seasonNumber);
    for (bool found = RsPartidos.findFirst(rows); found; found = RsPartidos.findNext(rows)) {
        const QString key = RsPartidos.at(partido).toText();
        const Value& home = RsPartidos.at(casa);
        const Value& away = RsPartidos.at(fuera);
        const int homeKey = MatchKey::homeKey(key);
        // With firstHalf at 19, a row met when played() is 18 still goes to the first half, and
        // one met at 19 goes to the second.
        std::vector<ClubSeasonMatches::Row>& half =
            result.totals.played() < firstHalf ? result.firstHalf : result.secondHalf;
        half.push_back({MatchKey::matchday(key), NombredeEquipo(Equipos, homeKey),
                        GoalText::withSignPlace(home), GoalText::plain(away),
                        NombredeEquipo(Equipos, MatchKey::awayKey(key))});
        result.totals.addMatch(homeKey == clubKey, home, away);
    }
    return result;
}
