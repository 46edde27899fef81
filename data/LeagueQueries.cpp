// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LeagueQueries.h"

#include "data/LeagueConditions.h"
#include "data/LeagueSchema.h"

#include <stdexcept>

namespace {

// The tables are checked against the schema before the record sets are built, so a missing
// one here is a programming error rather than a bad file.
const Table& tableNamed(const LeagueDatabase& database, const QString& name) {
    if (const Table* table = database.table(name))
        return *table;
    throw std::invalid_argument("league database without table " + name.toStdString());
}

RecordSet query(const LeagueDatabase& database, const QString& table,
                std::initializer_list<const char*> orderBy) {
    std::vector<SortKey> keys;
    for (const char* name : orderBy) {
        const QString field = QString::fromLatin1(name);
        keys.push_back({field, holdsNames(table, field) ? TextOrder::Names : TextOrder::Keys});
    }
    return RecordSet(tableNamed(database, table), std::move(keys));
}

// One search of each kind the views run, so that every index they use is built now, with the
// record sets, and no first click waits for one.
void buildIndexes(LeagueQueries& queries) {
    using namespace LeagueConditions;
    const QString any;
    for (const Condition& condition :
         {clubNamed(any), clubWithKey(0), clubNameBeginsWith(QStringLiteral("a"))})
        queries.Equipos.findFirst(condition);
    // The season and the matchday slices, and both key slices.
    queries.RsPartidos.findFirst(matchesOfMatchday(any) || matchesOfClubInSeason(0, any));
    queries.RsTemporad.findFirst(standingsOfClub(any) || standingsOfSeason(any));
    queries.RsJugador.findFirst(goalsOfClubInMatchday(any, any, 0) || goalsOfPlayer(any));
    queries.RsJugadoreAnos.findFirst(squadOfClubInSeason(any, any) || squadRowsOfPlayer(any));
    queries.RsJugadoreNombre.findFirst(playerNameBeginsWith(QStringLiteral("a")));
}

} // namespace

LeagueQueries::LeagueQueries(const LeagueDatabase& database)
    : Equipos(query(database, QStringLiteral("equipos"), {"nombre"}))
    , RsPartidos(query(database, QStringLiteral("partidos"), {"partido"}))
    , RsTemporad(query(database, QStringLiteral("temporad"), {"temporada", "puesto"}))
    , RsJugador(query(database, QStringLiteral("jugador"), {"temp", "jorn", "equipo"}))
    , RsJugadoreAnos(query(database, QStringLiteral("jugadore"), {"anos", "equipo", "nombre"}))
    , RsJugadoreNombre(query(database, QStringLiteral("jugadore"), {"nombre", "anos", "equipo"}))
    , RsTempotot(query(database, QStringLiteral("tempotot"), {"puesto"})) {
    buildIndexes(*this);
}
