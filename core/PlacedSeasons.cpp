// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PlacedSeasons.h"

#include "data/LeagueConditions.h"
#include "data/RecordSet.h"

// Walks the club's standings rows and keeps the season of each one whose `puesto` text is not
// empty. The walk moves the current row of RsTemporad, and seasons are not checked for repeats.
QStringList placedSeasons(RecordSet& RsTemporad, const QString& club) {
    QStringList seasons;
    const int puesto = RsTemporad.column(u"puesto");
    const int temporada = RsTemporad.column(u"temporada");
    const Condition rows = LeagueConditions::standingsOfClub(club);
    for (bool found = RsTemporad.findFirst(rows); found; found = RsTemporad.findNext(rows)) {
        if (!RsTemporad.at(puesto).toText().isEmpty())
            seasons.append(RsTemporad.at(temporada).toText());
    }
    return seasons;
}
