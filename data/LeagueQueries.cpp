// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LeagueQueries.h"

#include "data/LeagueConditions.h"
#include "data/LeagueSchema.h"
#include "data/OwnThread.h"

#include <functional>
#include <future>

namespace {

using TableOf = std::function<const Table*(const QString&)>;

// A record set and the indexes of its first searches, built on a thread of its own as soon
// as its table is there: the record sets share nothing but the tables they read. A table that
// is not there gives an empty record set; what kept it away is told by whoever read it.
std::future<RecordSet> build(const TableOf& tableOf, const QString& table,
                             std::initializer_list<const char*> orderBy,
                             std::function<void(RecordSet&)> firstSearches) {
    std::vector<SortKey> keys;
    for (const char* name : orderBy) {
        const QString field = QString::fromLatin1(name);
        keys.push_back({field, holdsNames(table, field) ? TextOrder::Names : TextOrder::Keys});
    }
    return onOwnThread(
        [&tableOf, table, keys = std::move(keys), searches = std::move(firstSearches)]() mutable {
            const Table* rows = tableOf(table);
            if (!rows)
                return RecordSet();
            RecordSet set(*rows, std::move(keys));
            searches(set);
            return set;
        });
}

} // namespace

// One search of each kind the views run, so that every index they use is built now, with the
// record sets, and no first click waits for one.
struct LeagueQueries::Building {
    explicit Building(const TableOf& tableOf) {
        using namespace LeagueConditions;
        const QString any;
        equipos = build(tableOf, u"equipos"_qs, {"nombre"}, [any](RecordSet& set) {
            for (const Condition& condition :
                 {clubNamed(any), clubWithKey(0), clubNameBeginsWith(u"a"_qs)})
                set.findFirst(condition);
        });
        // The season and the matchday slices, and both key slices.
        partidos = build(tableOf, u"partidos"_qs, {"partido"}, [any](RecordSet& set) {
            set.findFirst(matchesOfMatchday(any) || matchesOfClubInSeason(0, any));
        });
        temporad = build(tableOf, u"temporad"_qs, {"temporada", "puesto"}, [any](RecordSet& set) {
            set.findFirst(standingsOfClub(any) || standingsOfSeason(any));
        });
        // The scorer tallies read each goal row's scorer and goals from the columns in order.
        jugador = build(tableOf, u"jugador"_qs, {"temp", "jorn", "equipo"}, [any](RecordSet& set) {
            set.findFirst(goalsOfClubInMatchday(any, any, 0) || goalsOfPlayer(any));
            set.distinctInOrder(set.column(u"nombre"));
            set.columnInOrder(set.column(u"gol"));
        });
        jugadoreAnos =
            build(tableOf, u"jugadore"_qs, {"anos", "equipo", "nombre"}, [any](RecordSet& set) {
                set.findFirst(squadOfClubInSeason(any, any) || squadRowsOfPlayer(any));
            });
        jugadoreNombre =
            build(tableOf, u"jugadore"_qs, {"nombre", "anos", "equipo"},
                  [](RecordSet& set) { set.findFirst(playerNameBeginsWith(u"a"_qs)); });
        tempotot = build(tableOf, u"tempotot"_qs, {"puesto"}, [](RecordSet&) {});
    }

    std::future<RecordSet> equipos, partidos, temporad, jugador, jugadoreAnos, jugadoreNombre,
        tempotot;
};

LeagueQueries::LeagueQueries(const LeagueDatabase& database)
    : LeagueQueries(Building([&database](const QString& name) { return database.table(name); })) {}

LeagueQueries::LeagueQueries(const LeagueReading& reading)
    : LeagueQueries(Building([&reading](const QString& name) { return reading.table(name); })) {}

LeagueQueries::LeagueQueries(Building&& building)
    : Equipos(building.equipos.get())
    , RsPartidos(building.partidos.get())
    , RsTemporad(building.temporad.get())
    , RsJugador(building.jugador.get())
    , RsJugadoreAnos(building.jugadoreAnos.get())
    , RsJugadoreNombre(building.jugadoreNombre.get())
    , RsTempotot(building.tempotot.get()) {}
