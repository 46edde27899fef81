#include "core/Lookups.h"
#include "data/LeagueConditions.h"
#include "data/RecordSet.h"

int SumaGolJug(RecordSet& RsJugador, const QString& Tempo, const QString& Nombrejug) {
    const Condition rows = LeagueConditions::goalsOfPlayerInSeason(Tempo, Nombrejug);
    int sum = 0;
    for (bool found = RsJugador.findFirst(rows); found; found = RsJugador.findNext(rows))
        sum += static_cast<int>(RsJugador.field(u"gol").toNumber());
    return sum;
}
