// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/speed/HistoryCases.h"

#include "bench/speed/HeaviestCases.h"
#include "bench/speed/SqlStandings.h"
#include "bench/speed/SqliteLeague.h"
#include "bench/speed/Turns.h"
#include "bench/speed/WindowDriver.h"
#include "core/ClubKey.h"
#include "core/ClubRecords.h"
#include "core/ClubTrajectory.h"
#include "core/LeagueRecords.h"
#include "core/NameSearch.h"
#include "core/ResultsGrid.h"
#include "core/SeasonMatches.h"
#include "core/SeasonPositions.h"
#include "core/Standings.h"
#include "core/StoredStandings.h"
#include "core/WindowState.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"

#include <memory>

namespace {

// "Récords" lists this many of the widest wins and of the highest-scoring matches.
constexpr int recordMatches = 50;

// A season's matches with both clubs' names: in the grid's order, and one matchday's.
const char* const seasonGrid =
    "SELECT p.partido, p.casa, p.fuera, h.nombre, a.nombre FROM partidos p "
    "LEFT JOIN equipos h ON h.clave = CAST(substr(p.partido, 7, 3) AS INTEGER) "
    "LEFT JOIN equipos a ON a.clave = CAST(substr(p.partido, 10, 3) AS INTEGER) "
    "WHERE substr(p.partido, 1, 4) = ?1 ORDER BY h.nombre COLLATE es, a.nombre COLLATE es, "
    "p.partido";
const char* const matchdayResults =
    "SELECT p.partido, p.casa, p.fuera, h.nombre, a.nombre FROM partidos p "
    "LEFT JOIN equipos h ON h.clave = CAST(substr(p.partido, 7, 3) AS INTEGER) "
    "LEFT JOIN equipos a ON a.clave = CAST(substr(p.partido, 10, 3) AS INTEGER) "
    "WHERE substr(p.partido, 1, 6) = ?1 ORDER BY p.partido";
const char* const matchdaysOfSeason =
    "SELECT DISTINCT CAST(substr(partido, 5, 2) AS INTEGER) AS day FROM partidos "
    "WHERE substr(partido, 1, 4) = ?1 ORDER BY day";
const char* const storedOfSeason = "SELECT equipo, puesto FROM temporad WHERE temporada = ?1 "
                                   "ORDER BY puesto";
// Every match has a score and every club as many matches as every other.
const char* const seasonComplete =
    "WITH m AS (SELECT partido, casa, fuera FROM partidos WHERE substr(partido, 1, 4) = ?1), "
    "sides AS (SELECT CAST(substr(partido, 7, 3) AS INTEGER) AS club FROM m UNION ALL "
    "SELECT CAST(substr(partido, 10, 3) AS INTEGER) FROM m) "
    "SELECT (SELECT count(*) FROM m) > 0 AND NOT EXISTS (SELECT 1 FROM m WHERE casa IS NULL OR "
    "fuera IS NULL) AND (SELECT count(DISTINCT n) FROM (SELECT count(*) AS n FROM sides "
    "GROUP BY club)) = 1";

const char* const clubByName = "SELECT clave FROM equipos WHERE nombre = ?1 COLLATE NOCASE";
const char* const trajectory = "SELECT temporada, puesto, puntos, gf, gc FROM temporad "
                               "WHERE equipo = ?1 COLLATE NOCASE ORDER BY temporada";
// A club's widest wins and defeats at home and away, and its highest-scoring match: of equal
// margins the one with more goals of the winner, of equals the earlier.
const char* const clubMatchRecords[] = {
    "SELECT partido, casa, fuera FROM partidos WHERE CAST(substr(partido, 7, 3) AS INTEGER) = ?1 "
    "AND casa > fuera ORDER BY casa - fuera DESC, casa DESC, partido LIMIT 1",
    "SELECT partido, casa, fuera FROM partidos WHERE CAST(substr(partido, 10, 3) AS INTEGER) = ?1 "
    "AND fuera > casa ORDER BY fuera - casa DESC, fuera DESC, partido LIMIT 1",
    "SELECT partido, casa, fuera FROM partidos WHERE CAST(substr(partido, 7, 3) AS INTEGER) = ?1 "
    "AND casa < fuera ORDER BY fuera - casa DESC, fuera DESC, partido LIMIT 1",
    "SELECT partido, casa, fuera FROM partidos WHERE CAST(substr(partido, 10, 3) AS INTEGER) = ?1 "
    "AND fuera < casa ORDER BY casa - fuera DESC, casa DESC, partido LIMIT 1",
    "SELECT partido, casa, fuera FROM partidos WHERE (CAST(substr(partido, 7, 3) AS INTEGER) = ?1 "
    "OR CAST(substr(partido, 10, 3) AS INTEGER) = ?1) AND casa IS NOT NULL AND fuera IS NOT NULL "
    "ORDER BY casa + fuera DESC, partido LIMIT 1",
};
// A club's longest run (?2: 0 wins, 1 unbeaten, 2 defeats) over its scored matches in order,
// within stretches of seasons it plays one after the other in the league's list of seasons.
const char* const clubRun =
    "WITH club AS (SELECT partido, substr(partido, 1, 4) AS season, casa, fuera, "
    "CAST(substr(partido, 7, 3) AS INTEGER) = ?1 AS home FROM partidos "
    "WHERE CAST(substr(partido, 7, 3) AS INTEGER) = ?1 "
    "OR CAST(substr(partido, 10, 3) AS INTEGER) = ?1), "
    "clubseasons AS (SELECT DISTINCT season FROM club), "
    "league AS (SELECT season, lag(season) OVER (ORDER BY season) AS before "
    "FROM (SELECT DISTINCT substr(partido, 1, 4) AS season FROM partidos)), "
    "stretches AS (SELECT c.season, sum(p.season IS NULL) OVER (ORDER BY c.season) AS stretch "
    "FROM clubseasons c JOIN league l ON l.season = c.season "
    "LEFT JOIN clubseasons p ON p.season = l.before), "
    "played AS (SELECT partido, stretch, CASE WHEN home THEN casa - fuera ELSE fuera - casa END "
    "AS margin FROM club JOIN stretches USING (season) WHERE casa IS NOT NULL AND fuera IS NOT "
    "NULL), "
    "marked AS (SELECT partido, stretch, CASE ?2 WHEN 0 THEN margin > 0 WHEN 1 THEN margin >= 0 "
    "ELSE margin < 0 END AS ok, row_number() OVER (PARTITION BY stretch ORDER BY partido) AS n "
    "FROM played), "
    "islands AS (SELECT partido, stretch, "
    "n - row_number() OVER (PARTITION BY stretch ORDER BY partido) AS island FROM marked "
    "WHERE ok) "
    "SELECT count(*) AS length, min(partido) AS first, max(partido) FROM islands "
    "GROUP BY stretch, island ORDER BY length DESC, first LIMIT 1";

const char* const leagueScorers = "SELECT nombre, sum(gol) AS goles FROM jugador GROUP BY nombre "
                                  "ORDER BY goles DESC, min(rowid)";
const char* const seasonsByGoalsSql =
    "SELECT substr(partido, 1, 4) AS season, coalesce(sum(casa + fuera), 0) AS goals, "
    "count(casa + fuera) FROM partidos GROUP BY season ORDER BY goals DESC, season";
const char* const widestWins =
    "SELECT p.partido, p.casa, p.fuera, h.nombre, a.nombre FROM partidos p "
    "LEFT JOIN equipos h ON h.clave = CAST(substr(p.partido, 7, 3) AS INTEGER) "
    "LEFT JOIN equipos a ON a.clave = CAST(substr(p.partido, 10, 3) AS INTEGER) "
    "WHERE p.casa <> p.fuera ORDER BY abs(p.casa - p.fuera) DESC, max(p.casa, p.fuera) DESC, "
    "p.partido LIMIT ?1";
const char* const mostGoals =
    "SELECT p.partido, p.casa, p.fuera, h.nombre, a.nombre FROM partidos p "
    "LEFT JOIN equipos h ON h.clave = CAST(substr(p.partido, 7, 3) AS INTEGER) "
    "LEFT JOIN equipos a ON a.clave = CAST(substr(p.partido, 10, 3) AS INTEGER) "
    "WHERE p.casa IS NOT NULL AND p.fuera IS NOT NULL ORDER BY p.casa + p.fuera DESC, p.partido "
    "LIMIT ?1";

// Names with a word that begins with ?1 (?2: the text just after every such word), in the
// lists' order, a club before a player of the same name.
const char* const namesWithWord =
    "SELECT DISTINCT nombre, club FROM palabras WHERE palabra >= ?1 AND palabra < ?2 "
    "ORDER BY nombre COLLATE es, club DESC";

// What the new views read once and keep.
struct Kept {
    Kept(WindowState& q, const HeaviestCases& h)
        : names(clubNames(q.Equipos))
        , season(seasonMatches(q.RsPartidos, h.seasonMostMatches))
        , league(leagueMatches(q.RsPartidos))
        , search(NameSearch::ofLeague(q.Equipos, q.RsJugadoreNombre)) {}

    ClubNames names;                     // every view
    std::vector<SeasonMatch> season;     // Temporada, after its season pick
    std::vector<MatchesOfSeason> league; // Trayectoria, after its first pick; Récords reads anew
    NameSearch search;                   // the window, at start
};

// Temporada's table at a matchday, checked against the stored one at the last matchday.
void seasonTable(WindowState& q, const Kept& kept, const QString& season, int matchday,
                 StandingsVenue venue) {
    const std::vector<StandingsRow> table =
        standings(kept.season, {season.toInt(), matchday, venue}, kept.names);
    if (venue == StandingsVenue::Whole)
        checkStoredPositions(table, kept.names, storedPositions(q.RsTemporad, season),
                             resultsComplete(kept.season));
}

// The table, and at the whole table the rows that differ from the stored positions.
int sqlSeasonTable(SqliteLeague& db, const QString& season, int matchday, int venue) {
    const QList<QStringList> table = sqlStandings(db, season, matchday, venue);
    if (venue != 0)
        return 0;
    const bool complete = db.number(seasonComplete, {season}) == 1;
    QHash<QString, QString> stored;
    for (const QStringList& row : db.table(storedOfSeason, {season}))
        stored.insert(row[0], row[1]);
    int differing = 0;
    for (int position = 0; position < table.size(); ++position)
        differing += complete && stored.value(table[position][4]).toInt() != position + 1;
    return differing;
}

// The chart's positions: the final order, then the table after every matchday.
void sqlSeasonPositions(SqliteLeague& db, const QString& season) {
    sqlStandings(db, season, 0, 0);
    for (const QString& day : db.rows(matchdaysOfSeason, {season}))
        sqlStandings(db, season, day.toInt(), 0);
}

} // namespace

std::vector<HandlerCase> historyCases(WindowDriver& w, const HeaviestCases& h,
                                      WindowState& queries) {
    const auto kept = std::make_shared<const Kept>(queries, h);
    std::vector<HandlerCase> cases;

    const QString season = h.seasonMostMatches;
    const int last = h.seasonMostMatchesLastMatchday;
    const QString lastText = QString::number(last);
    const QString lastKey = season + QStringLiteral("%1").arg(last, 2, 10, QLatin1Char('0'));
    // A season's questions: its table at the last matchday held against the stored one, its
    // grid and its chart's positions.
    const auto seasonQuestions = [kept, season](WindowState& q) {
        const std::vector<SeasonMatch> matches = seasonMatches(q.RsPartidos, season);
        const std::vector<int> days = seasonMatchdays(matches);
        const std::vector<StandingsRow> table =
            standings(matches, {season.toInt(), days.back()}, kept->names);
        checkStoredPositions(table, kept->names, storedPositions(q.RsTemporad, season),
                             resultsComplete(matches));
        const ResultsGrid grid(matches, kept->names);
        seasonPositions(matches, season.toInt(), kept->names);
    };
    const auto sqlSeasonQuestions = [season, last, lastKey](SqliteLeague& db) {
        db.rows(seasonGrid, {season});
        db.rows(matchdayResults, {lastKey});
        sqlSeasonTable(db, season, last, 0);
        sqlSeasonPositions(db, season);
    };
    // The season with the most matches and another, picked by turns. The questions are those of
    // the season with the most matches.
    const auto seasonTurns = [&w, season, seasonQuestions,
                              sqlSeasonQuestions](const QString& name, const QString& other) {
        return HandlerCase{name,
                           [&w] { w.showTabOf("CmbTemporada"); },
                           {},
                           [&w, seasons = std::make_shared<Turns>(season, other)] {
                               w.pick("CmbTemporada", seasons->next());
                           },
                           seasonQuestions,
                           sqlSeasonQuestions};
    };
    cases.push_back(
        seasonTurns(QStringLiteral("Temporada: another season's pick"), h.seasonNextMostMatches));
    // With a season of another size the table, the grid and the chart's axes change their
    // number of rows, columns and labels, as they do between most seasons.
    cases.push_back(
        seasonTurns(QStringLiteral("Temporada: a season of another size"), h.seasonOtherSize));
    // The season whose questions the rows below time, shown before them: after the turns
    // above the view shows the other season, and a row run alone would find none shown.
    const auto showSeason = [&w, season] {
        w.showTabOf("CmbTemporada");
        w.pick("CmbTemporada", season);
    };
    cases.push_back({QStringLiteral("Temporada: last matchday"), showSeason,
                     [&w] { w.pick("CmbJornada", QStringLiteral("1")); },
                     [&w, lastText] { w.pick("CmbJornada", lastText); },
                     [kept, season, last](WindowState& q) {
                         seasonTable(q, *kept, season, last, StandingsVenue::Whole);
                     },
                     [season, last, lastKey](SqliteLeague& db) {
                         sqlSeasonTable(db, season, last, 0);
                         db.rows(matchdayResults, {lastKey});
                     }});
    cases.push_back({QStringLiteral("Temporada: whole table after away"), showSeason,
                     [&w] { w.pick("CmbCampo", QStringLiteral("Fuera")); },
                     [&w] { w.pick("CmbCampo", QStringLiteral("Toda la tabla")); },
                     [kept, season, last](WindowState& q) {
                         seasonTable(q, *kept, season, last, StandingsVenue::Whole);
                     },
                     [season, last](SqliteLeague& db) {
                         sqlSeasonTable(db, season, last, 0);
                     }});
    // A club not drawn yet joins the chart; before each run it leaves it again (a click on
    // its box too, before the clock starts).
    const auto chartClub = std::make_shared<QString>();
    cases.push_back({QStringLiteral("Temporada: chart's club pick"),
                     [showSeason, &w, chartClub] {
                         showSeason();
                         ListBox* clubs = w.list("LstClubesGrafico");
                         for (int i = 0; i < clubs->count() && chartClub->isEmpty(); ++i)
                             if (!clubs->isChecked(i))
                                 *chartClub = clubs->itemText(i);
                     },
                     [&w, chartClub] { w.toggle("LstClubesGrafico", *chartClub); },
                     [&w, chartClub] { w.toggle("LstClubesGrafico", *chartClub); },
                     [kept, season](WindowState&) {
                         seasonPositions(kept->season, season.toInt(), kept->names);
                     },
                     [season](SqliteLeague& db) {
                         sqlSeasonPositions(db, season);
                     }});

    // The two clubs with the most seasons picked by turns, and their questions so too.
    const Turns clubs(h.clubMostSeasons, h.clubNextMostSeasons);
    const auto picked = std::make_shared<Turns>(clubs);
    cases.push_back({QStringLiteral("Trayectoria: another club's pick"),
                     [&w] { w.showTabOf("TxtEquipo11"); },
                     [&w, picked] {
                         w.textBox("TxtEquipo11")->clear();
                         w.type("TxtEquipo11", picked->next());
                     },
                     [&w, picked] { w.click("LstEscoge11", picked->current()); },
                     [kept, turns = clubs](WindowState& q) mutable {
                         const QString club = turns.next();
                         clubTrajectory(q.RsTemporad, club);
                         const int key = clubKeyOf(q.Equipos, club).value_or(0);
                         clubRecords(kept->league, clubKeyText(key));
                     },
                     [turns = clubs](SqliteLeague& db) mutable {
                         const QString club = turns.next();
                         db.table(trajectory, {club});
                         const int key = db.number(clubByName, {club});
                         for (const char* record : clubMatchRecords)
                             db.table(record, {key});
                         for (int kind = 0; kind < 3; ++kind)
                             db.table(clubRun, {key, kind});
                     }});

    cases.push_back({QStringLiteral("Récords: Ver"),
                     [&w] { w.showTabOf("CmdVer12"); },
                     {},
                     [&w] { w.press("CmdVer12"); },
                     [](WindowState& q) {
                         leagueTopScorers(q.RsJugador);
                         const std::vector<MatchesOfSeason> league = leagueMatches(q.RsPartidos);
                         seasonsByGoals(league);
                         biggestWins(league, recordMatches);
                         highestScoringMatches(league, recordMatches);
                     },
                     [](SqliteLeague& db) {
                         db.table(leagueScorers, {});
                         db.table(seasonsByGoalsSql, {});
                         db.table(widestWins, {recordMatches});
                         db.table(mostGoals, {recordMatches});
                     }});

    // One key into the emptied search box, its list closed.
    const QString letter(h.searchLetter);
    cases.push_back(
        {QStringLiteral("one key '%1' into the search box").arg(letter),
         {},
         [&w] {
             w.closeList("LstBuscar");
             w.textBox("TxtBuscar")->clear();
         },
         [&w, letter] { w.type("TxtBuscar", letter); },
         [kept, letter](WindowState&) { kept->search.find(letter); },
         [letter](SqliteLeague& db) {
             db.table(namesWithWord, {letter, QString(QChar(letter.front().unicode() + 1))});
         }});
    return cases;
}
