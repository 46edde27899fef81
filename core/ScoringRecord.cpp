// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ScoringRecord.h"

#include "core/Lookups.h"
#include "data/LeagueConditions.h"
#include "data/RecordSet.h"

// Fills the three lists from the player's squad rows, in the order the search finds them, and asks
// SumaGolJug for the goals of each row's season. The total is summed on the way and closes the
// clubs and goals lists.
ScoringRecord ScoringRecord::of(RecordSet& RsJugadoreAnos, RecordSet& RsJugador,
                                const QString& player) {
    ScoringRecord record;
    int total = 0;
    const int anos = RsJugadoreAnos.column(u"anos");
    const int equipo = RsJugadoreAnos.column(u"equipo");
    const Condition rows = LeagueConditions::squadRowsOfPlayer(player);
    for (bool found = RsJugadoreAnos.findFirst(rows); found;
         found = RsJugadoreAnos.findNext(rows)) {
        const QString season = RsJugadoreAnos.at(anos).toText();
        record.seasons.append(season);
        record.clubs.append(RsJugadoreAnos.at(equipo).toText());
        // An empty season still takes a row in seasons and clubs but none in goals, so after it a
        // goals index no longer equals the clubs index.
        if (!season.isEmpty()) {
            const int goals = SumaGolJug(RsJugador, season, player);
            record.goals.append(QString::number(goals));
            total += goals;
        }
    }
    record.clubs.append(QStringLiteral("Total Goles"));
    record.goals.append(QString::number(total));
    return record;
}
