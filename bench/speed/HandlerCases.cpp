// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/speed/HandlerCases.h"

#include "bench/speed/HeaviestCases.h"
#include "bench/speed/HistoryCases.h"
#include "bench/speed/SqliteLeague.h"
#include "bench/speed/Turns.h"
#include "bench/speed/WindowDriver.h"
#include "core/AllTimeRows.h"
#include "core/ClubKey.h"
#include "core/ClubRecord.h"
#include "core/ClubSeasonMatches.h"
#include "core/FixtureMeetings.h"
#include "core/MatchdayRows.h"
#include "core/PickerSearch.h"
#include "core/PlacedSeasons.h"
#include "core/PlayerCareer.h"
#include "core/ScoreTable.h"
#include "core/ScorerTally.h"
#include "core/ScoringRecord.h"
#include "core/StandingsRows.h"
#include "core/WindowState.h"
#include "data/LeagueConditions.h"
#include "ui/DropDown.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"

#include <memory>

namespace {

// The questions each handler asks, in SQL over the same fields the record sets search.
const char* const clubByName = "SELECT clave, completo, estadio, nombre FROM equipos "
                               "WHERE nombre = ?1 COLLATE NOCASE";
// The loops over matches run this twice for each match, with the home and away numbers cut out of
// partido, so a matchday of ten matches costs twenty of these lookups.
const char* const clubByKey = "SELECT nombre FROM equipos WHERE clave = ?1";
// The season has to stay the first column, because callers use each row they get back as a season.
// With this ordering the first row is the club's earliest season.
const char* const seasonsOfClub = "SELECT temporada, puesto FROM temporad "
                                  "WHERE equipo = ?1 COLLATE NOCASE ORDER BY temporada, puesto";
// The season is fixed by the WHERE clause, so in effect the rows come out by puesto alone.
const char* const tableOfSeason = "SELECT puesto, equipo, puntos, gf, gc, Incidencia FROM temporad "
                                  "WHERE temporada = ?1 ORDER BY temporada, puesto";
// A partido key is read by position: four characters of season, two of matchday, three of home
// club and three of away club. "199507012003" is season 1995, matchday 07, home 12, away 3. The
// casts turn the padded club fields into numbers, so ?2 is bound once as an integer and compared
// with both sides.
const char* const matchesOfClubInSeason =
    "SELECT partido, casa, fuera FROM partidos WHERE substr(partido, 1, 4) = ?1 AND "
    "(CAST(substr(partido, 7, 3) AS INTEGER) = ?2 OR CAST(substr(partido, 10, 3) AS INTEGER) = ?2) "
    "ORDER BY partido";
// The parameter is the season and the two-digit matchday run together, as in "199507"; an unpadded
// "19957" would match nothing.
const char* const matchesOfMatchday = "SELECT partido, casa, fuera FROM partidos "
                                      "WHERE substr(partido, 1, 6) = ?1 ORDER BY partido";
// The same two-sided test as for one season, without the season, so it reaches the club's matches
// of every year.
const char* const matchesOfClub =
    "SELECT partido, casa, fuera FROM partidos WHERE CAST(substr(partido, 7, 3) AS INTEGER) = ?1 "
    "OR CAST(substr(partido, 10, 3) AS INTEGER) = ?1 ORDER BY partido";
const char* const matchesOfSeason = "SELECT partido, casa, fuera FROM partidos "
                                    "WHERE substr(partido, 1, 4) = ?1 ORDER BY partido";
// The order of the parameters matters: ?1 must be the home side and ?2 the away side. Swapping
// them asks for the return fixture, which is a different set of matches.
const char* const matchesOfFixture =
    "SELECT partido, casa, fuera FROM partidos WHERE CAST(substr(partido, 7, 3) AS INTEGER) = ?1 "
    "AND CAST(substr(partido, 10, 3) AS INTEGER) = ?2 ORDER BY partido";
// In jugador the equipo column is compared with a club's number, while in temporad and jugadore it
// is compared with the club's name. The caller therefore needs the key from clubByName before it
// can ask this.
const char* const goalsOfClubInMatchday = "SELECT nombre, gol FROM jugador WHERE temp = ?1 AND "
                                          "jorn = ?2 AND equipo = ?3 ORDER BY temp, jorn, equipo";
// Takes the club by name and not by key, ignoring the case of ASCII letters.
const char* const squadOfClubInSeason = "SELECT nombre FROM jugadore WHERE anos = ?1 AND "
                                        "equipo = ?2 COLLATE NOCASE ORDER BY anos, equipo, nombre";
// A sum over no rows is NULL in SQL. The coalesce turns it into 0 for a squad player who has no
// goal rows in the season.
const char* const goalsOfPlayerInSeason =
    "SELECT coalesce(sum(gol), 0) FROM jugador WHERE temp = ?1 AND nombre = ?2 COLLATE NOCASE";
// The season comes first because scoringRecord passes each returned row on as the season of its
// next question.
const char* const squadRowsOfPlayer = "SELECT anos, equipo FROM jugadore WHERE nombre = ?1 "
                                      "COLLATE NOCASE ORDER BY anos, equipo, nombre";
// One row for each scorer, highest total first; scorers level on goals come in no fixed order.
const char* const scorersOfClubInSeason =
    "SELECT nombre, sum(gol) AS goles FROM jugador WHERE equipo = ?1 AND temp = ?2 "
    "GROUP BY nombre ORDER BY goles DESC";
const char* const scorersOfClub = "SELECT nombre, sum(gol) AS goles FROM jugador WHERE equipo = "
                                  "?1 GROUP BY nombre ORDER BY goles DESC";
// The club is left out, so the goals a player scored for two clubs in the same season are added
// into one total.
const char* const scorersOfSeason = "SELECT nombre, sum(gol) AS goles FROM jugador WHERE temp = "
                                    "?1 GROUP BY nombre ORDER BY goles DESC";
// Ordering by temp keeps the rows of a season together. The player career case relies on this to
// notice where a new season starts.
const char* const goalsOfPlayer = "SELECT temp, jorn, gol, equipo FROM jugador WHERE nombre = ?1 "
                                  "COLLATE NOCASE ORDER BY temp, jorn, equipo";
const char* const allTime = "SELECT puesto, equipo, puntos, gf, gc, temporadas FROM tempotot "
                            "ORDER BY puesto";
// The caller adds the % to the letter. LIKE ignores the case of ASCII letters by default, so a
// lower-case letter also finds names that begin with a capital.
const char* const clubsBeginningWith = "SELECT nombre FROM equipos WHERE nombre LIKE ?1 "
                                       "ORDER BY nombre";
// A player has a row for each squad he was in, so without DISTINCT his name would be listed once
// per squad.
const char* const playersBeginningWith = "SELECT DISTINCT nombre FROM jugadore WHERE nombre "
                                         "LIKE ?1 ORDER BY nombre";

namespace rs = LeagueConditions;

// The questions of the season view: the club, then its matches of the season.
void clubSeasonWalk(WindowState& q, const QString& club, const QString& season) {
    // An unknown club has no record, and the walk then ends after this one lookup without
    // searching any matches.
    if (const std::optional<ClubRecord> record = clubRecord(q.Equipos, club))
        clubSeasonMatches(q.RsPartidos, q.Equipos, record->key, season);
}

void fixtureWalk(WindowState& q, const QString& home, const QString& away) {
    // A name that is not found becomes key 0 and the search still runs. The home key goes before
    // the away key, so exchanging the two arguments searches for the reverse fixture.
    fixtureMeetings(q.RsPartidos, clubKeyOf(q.Equipos, home).value_or(0),
                    clubKeyOf(q.Equipos, away).value_or(0));
}

// A club's matches of a season with both sides' names, as the season view lists them.
void clubSeason(SqliteLeague& db, const QString& club, const QString& season) {
    // The matches hold club numbers, not names, so the key has to be found before they can be
    // asked for.
    const int key = db.number(clubByName, {club});
    for (const QString& partido : db.rows(matchesOfClubInSeason, {season, key})) {
        // mid counts from 0 where substr counts from 1, so mid(6, 3) is the same home field as
        // substr(partido, 7, 3). The trim drops any padding spaces before the conversion to a
        // number.
        db.rows(clubByKey, {partido.mid(6, 3).trimmed().toInt()});
        db.rows(clubByKey, {partido.mid(9, 3).trimmed().toInt()});
    }
}

// One statement lists the player's squad rows and one more runs for each of them: three squads
// make four statements. A season in which he was in two squads is summed twice.
void scoringRecord(SqliteLeague& db, const QString& player) {
    for (const QString& season : db.rows(squadRowsOfPlayer, {player}))
        db.number(goalsOfPlayerInSeason, {season, player});
}

// One key into an emptied picker box: the Ok button empties it first.
HandlerCase pickerKey(WindowDriver& window, const char* box, const char* ok, QChar key,
                      bool players) {
    // The box and button names are kept as bare pointers and the window as a reference. The names
    // must therefore be string literals, or live as long, and the window must outlive the case.
    return {QStringLiteral("one key '%1' into %2").arg(key).arg(QLatin1String(box)),
            {},
            [&window, ok] { window.press(ok); },
            [&window, box, key] { window.type(box, key); },
            [players, key](WindowState& q) {
                // Players are searched in a list of names held by the state, clubs in the Equipos
                // record set, so the two branches do different kinds of work for the same key.
                if (players)
                    PickerSearch::players(q.playerNames, key);
                else
                    PickerSearch::clubs(q.Equipos, key);
            },
            [players, key](SqliteLeague& db) {
                // The key 'a' becomes the pattern "a%", which matches names from their first
                // character.
                db.rows(players ? playersBeginningWith : clubsBeginningWith, {QString(key) + u'%'});
            }};
}

} // namespace

// The returned functions refer to the window and to the heaviest cases, so both must outlive the
// vector. Local helpers such as typeName, sideOf and fixture are captured by copy instead, since
// they are gone once this returns. The order of the cases matters too: some have no set-up and
// start from what the case before them left in the window.
std::vector<HandlerCase> handlerCases(WindowDriver& w, const HeaviestCases& h,
                                      WindowState& queries) {
    std::vector<HandlerCase> cases;
    // A name typed into its picker box, emptied first, to be clicked in the picker's list.
    const auto typeName = [&w](const char* box, const QString& club) {
        w.textBox(box)->clear();
        w.type(box, club);
    };
    // Typing and clicking happen in two separate functions that have to agree on the club. They
    // share one Turns through the pointer: next() is called only while preparing, and current()
    // reads that turn in the timed act. Two separate copies would drift apart and click a name
    // that was not typed.
    const auto clubs = std::make_shared<Turns>(h.clubMostSeasons, h.clubNextMostSeasons);
    cases.push_back({QStringLiteral("Partidos de Equipos: club pick"),
                     {},
                     [typeName, clubs] { typeName("TxtEquipo", clubs->next()); },
                     [&w, clubs] { w.click("LstEscoge", clubs->current()); },
                     [&](WindowState& q) {
                         // The questions always concern the first of the two clubs, whichever one
                         // the window is on. value(0) gives an empty season when the list is
                         // empty, where indexing would be out of range.
                         const QStringList seasons = placedSeasons(q.RsTemporad, h.clubMostSeasons);
                         clubSeasonWalk(q, h.clubMostSeasons, seasons.value(0));
                     },
                     [&](SqliteLeague& db) {
                         // Like the view, this finds the seasons first and then opens one of them,
                         // here the earliest, as seasonsOfClub sorts by season.
                         const QStringList seasons = db.rows(seasonsOfClub, {h.clubMostSeasons});
                         clubSeason(db, h.clubMostSeasons, seasons.value(0));
                     }});
    const auto teamSeasons = std::make_shared<Turns>(h.teamSeason, h.teamNextSeason);
    // There is no set-up here: the season is picked for the club left chosen by the club pick, so
    // this case has to stay right after it.
    cases.push_back({QStringLiteral("Partidos de Equipos: season pick"),
                     {},
                     {},
                     [&w, teamSeasons] { w.pick("Combo2", teamSeasons->next()); },
                     [&](WindowState& q) { clubSeasonWalk(q, h.clubMostSeasons, h.teamSeason); },
                     [&](SqliteLeague& db) {
                         clubSeason(db, h.clubMostSeasons, h.teamSeason);
                     }});
    // These are the two seasons with the most clubs, so both turns draw a table of nearly the
    // largest size.
    const auto tableSeasons = std::make_shared<Turns>(h.seasonMostClubs, h.seasonNextMostClubs);
    cases.push_back(
        {QStringLiteral("Clasificaciones: season table"),
         [&] { w.showTabOf("CmbTemp1"); },
         {},
         [&w, tableSeasons] { w.pick("CmbTemp1", tableSeasons->next()); },
         [&](WindowState& q) { StandingsRows::seasonTable(q.RsTemporad, h.seasonMostClubs); },
         [&](SqliteLeague& db) {
             db.rows(tableOfSeason, {h.seasonMostClubs});
         }});
    // A Turns of its own, so the panel's turns do not depend on how many runs the first case made
    // with the same two clubs.
    const auto panelClubs = std::make_shared<Turns>(h.clubMostSeasons, h.clubNextMostSeasons);
    cases.push_back(
        {QStringLiteral("Clasificaciones: club panel"),
         {},
         [typeName, panelClubs] { typeName("TxtEquipo5", panelClubs->next()); },
         [&w, panelClubs] { w.click("LstEscoge3", panelClubs->current()); },
         [&](WindowState& q) { StandingsRows::clubSeasons(q.RsTemporad, h.clubMostSeasons); },
         [&](SqliteLeague& db) {
             // One statement is enough for the panel, as each row carries both the season and the
             // club's place in it.
             db.rows(seasonsOfClub, {h.clubMostSeasons});
         }});

    // A matchday is held as six characters; "199507" gives the season "1995" here and leaves "07"
    // for the box of matchdays.
    const QString matchdaySeason = h.matchdayMostMatches.left(4);
    // Going through a number drops the leading zero, so "07" is picked as "7". Both matchdays
    // belong to the same season, which is why the season box is set only once, in the set-up.
    const auto matchdays =
        std::make_shared<Turns>(QString::number(h.matchdayMostMatches.mid(4).toInt()),
                                QString::number(h.matchdayNextMostMatches.mid(4).toInt()));
    cases.push_back({QStringLiteral("Jornada: matchday"),
                     [&w, matchdaySeason] { w.pick("CmbTemp3", matchdaySeason); },
                     {},
                     [&w, matchdays] { w.pick("CmbJorn3", matchdays->next()); },
                     [&](WindowState& q) {
                         // The search takes the whole six-character value, zero included, not the
                         // shortened number picked in the window.
                         MatchdayRows::results(q.RsPartidos, q.Equipos, h.matchdayMostMatches);
                     },
                     [&](SqliteLeague& db) {
                         // The names are asked for match by match, so ten matches take 21
                         // statements: one for the matches and two for the clubs of each.
                         for (const QString& partido :
                              db.rows(matchesOfMatchday, {h.matchdayMostMatches})) {
                             db.rows(clubByKey, {partido.mid(6, 3).trimmed().toInt()});
                             db.rows(clubByKey, {partido.mid(9, 3).trimmed().toInt()});
                         }
                     }});
    // The largest squad's club on matchday 1 of its season, at home or away.
    const auto sideOf = [&w](const QString& club) {
        // Only the home list is looked at: a club that is not in it is taken to be in the away
        // list. The answer depends on the season and matchday shown at that moment, so it must be
        // asked after they are picked.
        return w.list("LstLocal3")->items().contains(club) ? "LstLocal3" : "LstVisitante3";
    };
    // Both clubs come from the same season, so the one season picked in the set-up serves both
    // turns.
    const auto squadClubs = std::make_shared<Turns>(h.squadClub, h.squadNextClub);
    cases.push_back(
        {QStringLiteral("Jornada: side with its squad"),
         [&] { w.pick("CmbTemp3", h.squadSeason); },
         {},
         [&w, sideOf, squadClubs] {
             // The name is kept because it is needed twice, to find the list and to click in it.
             // Calling next() a second time would take another turn and could look for one club in
             // the other's list.
             const QString& club = squadClubs->next();
             w.click(sideOf(club), club);
         },
         [&](WindowState& q) {
             // The goals of the matchday are searched by the club's key but the squad by its name,
             // so the key is needed only for the first of the two questions.
             const int key = clubKeyOf(q.Equipos, h.squadClub).value_or(0);
             MatchdayRows::sideScorers(q.RsJugador, h.squadSeason, QStringLiteral("01"), key);
             MatchdayRows::squadGoals(q.RsJugadoreAnos, q.RsJugador, h.squadSeason, h.squadClub);
         },
         [&](SqliteLeague& db) {
             // A squad of 25 makes 28 statements: the club's key, its goals of the matchday, the
             // squad, and then one sum for each player.
             const int key = db.number(clubByName, {h.squadClub});
             db.rows(goalsOfClubInMatchday, {h.squadSeason, QStringLiteral("01"), key});
             for (const QString& player :
                  db.rows(squadOfClubInSeason, {h.squadSeason, h.squadClub}))
                 db.number(goalsOfPlayerInSeason, {h.squadSeason, player});
         }});
    cases.push_back(
        {QStringLiteral("Jornada: player's scoring record"),
         [&, sideOf] {
             // The season has to be picked before sideOf is called, because that reads the club
             // lists as they stand. The click on the club then fills the squad list that the act
             // clicks in.
             w.pick("CmbTemp3", h.playerSquadSeason);
             w.click(sideOf(h.playerSquadClub), h.playerSquadClub);
         },
         {},
         [&w, players = std::make_shared<Turns>(h.playerMostSquadRows, h.playerNextInSquad)] {
             // Both players are in the squad opened by the set-up, so either can be clicked
             // without changing season or club.
             w.click("LstPlantilla3", players->next());
         },
         [&](WindowState& q) {
             ScoringRecord::of(q.RsJugadoreAnos, q.RsJugador, h.playerMostSquadRows);
         },
         [&](SqliteLeague& db) {
             scoringRecord(db, h.playerMostSquadRows);
         }});

    cases.push_back(
        {QStringLiteral("Pichichis: season listing"),
         [&] {
             // The club is chosen once, and the runs then change only the season. Both seasons
             // used are ones in which this club has goal rows.
             w.type("TxtEquipo4", h.scorersClub);
             w.click("LstEscoge2", h.scorersClub);
         },
         {},
         [&w, seasons = std::make_shared<Turns>(h.scorersSeason, h.scorersNextSeason)] {
             w.pick("CmbTemp4", seasons->next());
         },
         [&](WindowState& q) {
             // The ranked list is thrown away, but it is still asked for: the SQL does the same
             // sorting in its ORDER BY, and without it this side would only add up goals.
             ScorerTally::ofGoalRows(
                 q.RsJugador, rs::goalsOfClubInSeason(
                                  clubKeyOf(q.Equipos, h.scorersClub).value_or(0), h.scorersSeason))
                 .ranked();
         },
         [&](SqliteLeague& db) {
             // The key comes from the heaviest cases rather than from a query, so SQLite answers a
             // single statement here.
             db.rows(scorersOfClubInSeason, {h.clubKey(h.scorersClub), h.scorersSeason});
         }});
    cases.push_back({QStringLiteral("Pichichis: club history"),
                     [&] {
                         // The picker still holds the club of the season listing, so it is emptied
                         // before another name is typed.
                         w.press("CmdOK2");
                         w.type("TxtEquipo4", h.clubMostGoalRows);
                         w.click("LstEscoge2", h.clubMostGoalRows);
                     },
                     // One season's scorers shown first, as the button shows the club's whole
                     // history in their place.
                     [&] { w.pick("CmbTemp4", w.dropDown("CmbTemp4")->itemText(0)); },
                     [&] { w.press("CmdTodo4"); },
                     [&](WindowState& q) {
                         // No season is given, so the tally runs over all the club's goal rows.
                         ScorerTally::ofGoalRows(
                             q.RsJugador,
                             rs::goalsOfClub(clubKeyOf(q.Equipos, h.clubMostGoalRows).value_or(0)))
                             .ranked();
                     },
                     [&](SqliteLeague& db) {
                         // Two statements: the inner one finds the key that the outer one needs.
                         db.rows(scorersOfClub, {db.number(clubByName, {h.clubMostGoalRows})});
                     }});
    cases.push_back(
        {QStringLiteral("Pichichis: TODO EL AÑO"),
         [&] {
             // The order counts: the old club is cleared, the new one typed and clicked, and only
             // then is the season picked, for a club that has matches in it.
             w.press("CmdOK2");
             w.type("TxtEquipo4", h.seasonMostGoalRowsClub);
             w.click("LstEscoge2", h.seasonMostGoalRowsClub);
             w.pick("CmbTemp4", h.seasonMostGoalRows);
         },
         // The club's scorers of the season shown first, as the league's take their place.
         [&] { w.pick("CmbTemp4", h.seasonMostGoalRows); }, [&] { w.press("CmdTodoAño"); },
         [&](WindowState& q) {
             // No club key is looked up, as the filter is the season alone.
             ScorerTally::ofGoalRows(q.RsJugador, rs::goalsOfSeason(h.seasonMostGoalRows)).ranked();
         },
         [&](SqliteLeague& db) {
             db.rows(scorersOfSeason, {h.seasonMostGoalRows});
         }});

    cases.push_back({QStringLiteral("Estadísticas: club history"),
                     [&] {
                         // This club is the one with the most matches over all seasons together,
                         // not in any single one.
                         w.type("TxtEquipo6", h.clubMostMatches);
                         w.click("LstEscoge4", h.clubMostMatches);
                     },
                     // The button is off once used; a season pick turns it on again.
                     [&] { w.pick("CmbTemp5", w.dropDown("CmbTemp5")->itemText(0)); },
                     [&] { w.press("CmdTodo"); },
                     [&](WindowState& q) {
                         // The key is used twice, to choose the matches and to count them. The
                         // club may be on either side of a match, so the count has to know which
                         // club it is for.
                         const int key = clubKeyOf(q.Equipos, h.clubMostMatches).value_or(0);
                         countClubResults(q.RsPartidos, rs::matchesOfClub(key), key);
                     },
                     [&](SqliteLeague& db) {
                         // SQLite only fetches the matches here; the tally of results is made on
                         // the record set side alone.
                         db.rows(matchesOfClub, {db.number(clubByName, {h.clubMostMatches})});
                     }});
    cases.push_back({QStringLiteral("Estadísticas: league season"),
                     [&] {
                         // The club history case left its own club in this picker, so it is
                         // emptied first. The season can be picked only once a club of that season
                         // is chosen.
                         w.press("CmdOK4");
                         w.type("TxtEquipo6", h.seasonMostMatchesClub);
                         w.click("LstEscoge4", h.seasonMostMatchesClub);
                         w.pick("CmbTemp5", h.seasonMostMatches);
                     },
                     // The club's season shown first, as the league's takes its place.
                     [&] { w.pick("CmbTemp5", h.seasonMostMatches); }, [&] { w.press("Command1"); },
                     [&](WindowState& q) {
                         countLeagueResults(q.RsPartidos, rs::matchesOfSeason(h.seasonMostMatches));
                     },
                     [&](SqliteLeague& db) {
                         db.rows(matchesOfSeason, {h.seasonMostMatches});
                     }});

    // Three statements in all. The braces are evaluated from left to right, so the home club is
    // looked up first and its key bound to ?1.
    const auto fixture = [&](SqliteLeague& db, const QString& home, const QString& away) {
        db.rows(matchesOfFixture, {db.number(clubByName, {home}), db.number(clubByName, {away})});
    };
    cases.push_back({QStringLiteral("Historia: most-played fixture"),
                     [&] {
                         // Both sides are chosen once, and each run then only presses the button,
                         // so the same fixture is asked for every time.
                         w.type("TxtEquipo7", h.fixtureHome);
                         w.click("LstEscoge5", h.fixtureHome);
                         w.type("TxtEquipo8", h.fixtureAway);
                         w.click("LstEscoge6", h.fixtureAway);
                     },
                     {},
                     [&] { w.press("CmdGenerar"); },
                     [&](WindowState& q) { fixtureWalk(q, h.fixtureHome, h.fixtureAway); },
                     [&, fixture](SqliteLeague& db) {
                         fixture(db, h.fixtureHome, h.fixtureAway);
                     }});
    // With no set-up of its own, this needs the two clubs that the fixture case chose and must
    // come after it. Its questions are the same with home and away exchanged.
    cases.push_back({QStringLiteral("Historia: Invertir"),
                     {},
                     {},
                     [&] { w.press("CmdInvertir"); },
                     [&](WindowState& q) { fixtureWalk(q, h.fixtureAway, h.fixtureHome); },
                     [&, fixture](SqliteLeague& db) {
                         fixture(db, h.fixtureAway, h.fixtureHome);
                     }});

    // Shared for the same reason as the club names: the name typed before a run is the one clicked
    // in it.
    const auto players = std::make_shared<Turns>(h.playerMostGoalRows, h.playerNextMostGoalRows);
    cases.push_back(
        {QStringLiteral("Jugadores: player with most goal rows"),
         {},
         [typeName, players] { typeName("TxtJug7", players->next()); },
         [&w, players] { w.click("LstJug7", players->current()); },
         [&](WindowState& q) { playerCareer(q.RsJugador, q.Equipos, h.playerMostGoalRows); },
         [&](SqliteLeague& db) {
             // Starts empty so that the first season counts as a new one.
             QString lastSeason;
             for (const QString& season : db.rows(goalsOfPlayer, {h.playerMostGoalRows})) {
                 // One lookup per season, not per goal row: seasons 1995, 1995 and 1996 make two.
                 // The loop has only the season in hand, so it asks for the fixed key 1.
                 if (season != lastSeason)
                     db.rows(clubByKey, {1}); // the club of the season's first row
                 lastSeason = season;
             }
         }});
    cases.push_back({QStringLiteral("Varios: all-time table"),
                     [&] { w.showTabOf("Command2"); },
                     {},
                     [&] { w.press("Command2"); },
                     [&](WindowState& q) { allTimeRows(q.RsTempotot); },
                     [&](SqliteLeague& db) {
                         // The statement has no parameters, hence the empty list.
                         db.rows(allTime, {});
                     }});

    // Each club picker is paired with the button that empties it. The names are passed on by value
    // as pointers to literals, so the cases do not depend on these loop variables.
    for (const auto& [box, ok] :
         {std::pair{"TxtEquipo", "CmdOK"}, std::pair{"TxtEquipo5", "CmdOK3"},
          std::pair{"TxtEquipo4", "CmdOK2"}, std::pair{"TxtEquipo6", "CmdOK4"},
          std::pair{"TxtEquipo7", "CmdOK5"}, std::pair{"TxtEquipo8", "CmdOK6"}})
        cases.push_back(pickerKey(w, box, ok, h.clubLetter, false));
    cases.push_back(pickerKey(w, "TxtJug7", "CmdOk7", h.playerLetter, true));
    // The list is a temporary, so its cases are moved out rather than copied. This call is the
    // only use of queries here; the cases above get their state as an argument when they are run.
    for (HandlerCase& later : historyCases(w, h, queries))
        cases.push_back(std::move(later));
    return cases;
}
