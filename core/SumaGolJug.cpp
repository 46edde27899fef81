// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Lookups.h"
#include "data/LeagueConditions.h"
#include "data/RecordSet.h"

// Adds up `gol` over the rows found for one player in one season, dropping any fraction of each
// value; no rows give 0.
int SumaGolJug(RecordSet& RsJugador, const QString& Tempo, const QString& Nombrejug) {
    const Condition rows = LeagueConditions::goalsOfPlayerInSeason(Tempo, Nombrejug);
    int sum = 0;
    const int gol = RsJugador.column(u"gol");
    for (bool found = RsJugador.findFirst(rows); found; found = RsJugador.findNext(rows))
        sum += static_cast<int>(RsJugador.at(gol).toNumber());
    return sum;
}
