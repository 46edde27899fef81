// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LeagueQueries.h"

#include "data/LeagueConditions.h"
#include "data/LeagueSchema.h"
#include "data/OwnThread.h"

#include <functional>
#include <future>
#include <stdexcept>

namespace {

// The tables are checked against the schema before the record sets are built, so a missing
// one here is a programming error rather than a bad file.
const Table& tableNamed(const LeagueDatabase& database, const QString& name) {
    if (const Table* table = database.table(name))
        return *table;
    throw std::invalid_argument("league database without table " + name.toStdString());
}

// A record set and the indexes of its first searches, built on a thread of its own: the
// record sets share nothing but the tables they read.
std::future<RecordSet> build(const LeagueDatabase& database, const QString& table,
                             std::initializer_list<const char*> orderBy,
                             std::function<void(RecordSet&)> firstSearches) {
    std::vector<SortKey> keys;
    for (const char* name : orderBy) {
        const QString field = QString::fromLatin1(name);
        keys.push_back({field, holdsNames(table, field) ? TextOrder::Names : TextOrder::Keys});
    }
    return onOwnThread([&rows = tableNamed(database, table), keys = std::move(keys),
                        searches = std::move(firstSearches)]() mutable {
        RecordSet set(rows, std::move(keys));
        searches(set);
        return set;
    });
}

} // namespace

// One search of each kind the views run, so that every index they use is built now, with the
// record sets, and no first click waits for one.
struct LeagueQueries::Building {
    explicit Building(const LeagueDatabase& database) {
        using namespace LeagueConditions;
        const QString any;
        equipos = build(database, u"equipos"_qs, {"nombre"}, [any](RecordSet& set) {
            for (const Condition& condition :
                 {clubNamed(any), clubWithKey(0), clubNameBeginsWith(u"a"_qs)})
                set.findFirst(condition);
        });
        // The season and the matchday slices, and both key slices.
        partidos = build(database, u"partidos"_qs, {"partido"}, [any](RecordSet& set) {
            set.findFirst(matchesOfMatchday(any) || matchesOfClubInSeason(0, any));
        });
        temporad = build(database, u"temporad"_qs, {"temporada", "puesto"}, [any](RecordSet& set) {
            set.findFirst(standingsOfClub(any) || standingsOfSeason(any));
        });
        jugador = build(database, u"jugador"_qs, {"temp", "jorn", "equipo"}, [any](RecordSet& set) {
            set.findFirst(goalsOfClubInMatchday(any, any, 0) || goalsOfPlayer(any));
        });
        jugadoreAnos =
            build(database, u"jugadore"_qs, {"anos", "equipo", "nombre"}, [any](RecordSet& set) {
                set.findFirst(squadOfClubInSeason(any, any) || squadRowsOfPlayer(any));
            });
        jugadoreNombre =
            build(database, u"jugadore"_qs, {"nombre", "anos", "equipo"},
                  [](RecordSet& set) { set.findFirst(playerNameBeginsWith(u"a"_qs)); });
        tempotot = build(database, u"tempotot"_qs, {"puesto"}, [](RecordSet&) {});
    }

    std::future<RecordSet> equipos, partidos, temporad, jugador, jugadoreAnos, jugadoreNombre,
        tempotot;
};

LeagueQueries::LeagueQueries(const LeagueDatabase& database)
    : LeagueQueries(Building(database)) {}

LeagueQueries::LeagueQueries(Building&& building)
    : Equipos(building.equipos.get())
    , RsPartidos(building.partidos.get())
    , RsTemporad(building.temporad.get())
    , RsJugador(building.jugador.get())
    , RsJugadoreAnos(building.jugadoreAnos.get())
    , RsJugadoreNombre(building.jugadoreNombre.get())
    , RsTempotot(building.tempotot.get()) {}
