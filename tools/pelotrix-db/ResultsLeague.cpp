// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pelotrix-db/ResultsLeague.h"

#include "core/LeagueSeasons.h"
#include "core/Standings.h"
#include "data/Collation.h"
#include "data/TextMatch.h"
#include "tools/pelotrix-db/DerivedMatchdays.h"
#include "tools/pelotrix-db/LeagueLayout.h"

#include <QSet>
#include <algorithm>
#include <stdexcept>

namespace {

// Turns a list of match results into the league tables, all in memory. build() first creates every
// table from the layout, then collectClubs() gives each club the key that addSeason() needs for
// the match keys. addSeason() runs once per season, filling the matches and leaving computed
// standings in m_seasonTables, where official rows may then replace them. writeSeasonTables()
// comes last because it needs the standings and clubs of all seasons together. Problems gather in
// m_problems and end the run between stages, while warnings let it go on.
constexpr int maxClubKey = 999;
// A partido key has two digits for the matchday and three for each club. A larger number would
// break the fixed width, so both limits are checked before a key is used.
constexpr int maxMatchday = 99;

QString quoted(const QString& text) {
    return QStringLiteral("«%1»").arg(text);
}

Value number(qint64 n) {
    return Value::number(static_cast<double>(n));
}

Value optionalNumber(const std::optional<int>& n) {
    return n ? number(*n) : Value();
}

// Pads to three digits, so key 7 becomes "007" and key 12 becomes "012".
QString keyText(int key) {
    return QString::number(key).rightJustified(3, u'0');
}

} // namespace

ResultsLeague::ResultsLeague(QString matchesFile)
    : m_matchesFile(std::move(matchesFile)) {}

QString ResultsLeague::where(int line) const {
    return QStringLiteral("%1:%2: ").arg(m_matchesFile).arg(line);
}

// Looks the table up by name and throws if the layout has none with it. The reference points into
// m_tables, so it holds only while no table is added; build() adds them all before the first
// lookup.
Table& ResultsLeague::table(const char* name) {
    for (Table& t : m_tables) {
        if (t.name() == QLatin1String(name))
            return t;
    }
    throw std::logic_error("no such league table");
}

// Returns false after the first stage that finds problems. The tables may be partly filled by
// then, so they are complete only when this returns true.
bool ResultsLeague::build(const std::vector<MatchResult>& matches, const ResultsOptions& options) {
    m_tables.clear();
    m_problems.clear();
    m_warnings.clear();
    m_seasonTables.clear();
    m_matchCount = 0;
    for (const LayoutTable& layout : leagueLayout())
        m_tables.emplace_back(layout.name, layout.columns());
    if (!collectClubs(matches))
        return false;

    // The map holds pointers into `matches`, which must stay unchanged until the seasons are done.
    // It is ordered by label, so the seasons reach partidos from the earliest to the latest.
    QMap<QString, std::vector<const MatchResult*>> bySeason;
    for (const MatchResult& match : matches)
        bySeason[match.season].push_back(&match);
    m_seasonCount = static_cast<int>(bySeason.size());

    // An official row needs a season that has matches and a club spelled as in the match list. The
    // club may come from any season of the list. Every row is checked before giving up, so one run
    // reports all the bad ones.
    for (const FinalTableRow& row : options.finalTables) {
        const QString at = QStringLiteral("%1:%2: ").arg(options.finalTablesFile).arg(row.line);
        if (!bySeason.contains(row.season))
            m_problems.append(at + QStringLiteral("la temporada %1 no tiene partidos en %2")
                                       .arg(quoted(row.season), m_matchesFile));
        else if (!m_keyOf.contains(row.club))
            m_problems.append(at + QStringLiteral("el equipo %1 no juega ningún partido en %2")
                                       .arg(quoted(row.club), m_matchesFile));
    }
    if (!m_problems.isEmpty())
        return false;

    // A season with problems does not stop the ones after it, so their problems are reported in
    // the same run.
    for (auto it = bySeason.cbegin(); it != bySeason.cend(); ++it)
        addSeason(it.key(), it.value(), options);
    if (!m_problems.isEmpty())
        return false;

    // Clearing needs its own loop: done while adding, each official row would wipe out the rows of
    // its season added before it. A season with official rows keeps none of the computed ones.
    for (const FinalTableRow& row : options.finalTables)
        m_seasonTables[row.season].clear();
    for (const FinalTableRow& row : options.finalTables)
        m_seasonTables[row.season].push_back(
            {row.club, row.position, row.points, row.goalsFor, row.goalsAgainst, row.incidence});

    // Taken from the matches and not from the standings, so an official table does not change
    // which clubs count as present in a season.
    QMap<QString, QSet<QString>> clubsOfSeason;
    for (const MatchResult& match : matches) {
        clubsOfSeason[match.season].insert(match.home);
        clubsOfSeason[match.season].insert(match.away);
    }
    writeSeasonTables(clubsOfSeason);
    return true;
}

// Checks the spellings, sorts the names, numbers them and fills equipos. It must run before
// addSeason(), which reads the keys from m_keyOf.
bool ResultsLeague::collectClubs(const std::vector<MatchResult>& matches) {
    // The program finds clubs by name without regard to case, so two spellings of one name
    // would be one club to it and two here: refuse the second.
    struct Spelling {
        QString name;
        int line;
    };
    QHash<QString, Spelling> byFolded;
    for (const MatchResult& match : matches) {
        for (const QString& name : {match.home, match.away}) {
            const QString folded = TextMatch::foldCase(name);
            const auto seen = byFolded.constFind(folded);
            if (seen == byFolded.cend())
                byFolded.insert(folded, {name, match.line});
            else if (seen->name != name)
                m_problems.append(where(match.line) +
                                  QStringLiteral("el equipo %1 ya está escrito %2 en la línea %3 "
                                                 "(sin distinguir mayúsculas es el mismo nombre)")
                                      .arg(quoted(name), quoted(seen->name))
                                      .arg(seen->line));
        }
    }
    if (!m_problems.isEmpty())
        return false;
    m_clubs.clear();
    m_keyOf.clear();
    for (const Spelling& spelling : byFolded)
        m_clubs.append(spelling.name);
    // The hash gives the names in no fixed order, and the keys follow from this sort. Where
    // compareTexts() finds two names equal, the plain comparison decides, so the same list gets
    // the same keys on each run.
    std::sort(m_clubs.begin(), m_clubs.end(), [](const QString& a, const QString& b) {
        const int order = compareTexts(a, b, TextOrder::Names);
        return order != 0 ? order < 0 : a < b;
    });
    if (m_clubs.size() > maxClubKey) {
        m_problems.append(QStringLiteral("%1: tiene %2 equipos y la base de datos da clave a %3 "
                                         "como mucho")
                              .arg(m_matchesFile)
                              .arg(m_clubs.size())
                              .arg(maxClubKey));
        return false;
    }
    Table& equipos = table("equipos");
    // Keys start at 1, one above the index in m_clubs. The last two cells have no source in the
    // match list and stay empty.
    for (int i = 0; i < m_clubs.size(); ++i) {
        m_keyOf.insert(m_clubs[i], i + 1);
        equipos.appendRow({number(i + 1), Value::text(m_clubs[i]), Value(), Value()});
    }
    return true;
}

// Returns one matchday for each match, at the same index as in `matches`. The rounds of the list
// are used only if every match of the season has one above 0; a single match without it makes the
// whole season be derived from the dates.
std::vector<int> ResultsLeague::matchdaysOf(const std::vector<const MatchResult*>& matches) const {
    const bool numbered = std::all_of(matches.begin(), matches.end(),
                                      [](const MatchResult* m) { return m->round > 0; });
    std::vector<int> days(matches.size());
    if (numbered) {
        for (size_t i = 0; i < matches.size(); ++i)
            days[i] = matches[i]->round;
        return days;
    }
    // In the order played: by date, and on one date as the file lists them.
    std::vector<size_t> order(matches.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Sorts indexes and not matches, so that the results can be put back in the caller's order.
    // Matches without a valid date go after the dated ones, and the stable sort keeps the file
    // order among equals.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const QDate& x = matches[a]->date;
        const QDate& y = matches[b]->date;
        if (x.isValid() != y.isValid())
            return x.isValid();
        return x < y;
    });
    std::vector<std::pair<int, int>> pairs;
    pairs.reserve(order.size());
    for (size_t i : order)
        pairs.emplace_back(m_keyOf.value(matches[i]->home), m_keyOf.value(matches[i]->away));
    const std::vector<int> played = derivedMatchdays(pairs);
    // played follows the sorted order, and order[k] leads back to the match. If order is {2, 0,
    // 1}, played[0] goes to days[2].
    for (size_t k = 0; k < order.size(); ++k)
        days[order[k]] = played[k];
    return days;
}

// Works out the matchdays, writes the matches to partidos and leaves the computed standings in
// m_seasonTables. It expects a season with at least one match and clubs that already have keys.
void ResultsLeague::addSeason(const QString& season, const std::vector<const MatchResult*>& matches,
                              const ResultsOptions& options) {
    const std::vector<int> days = matchdaysOf(matches);
    std::vector<SeasonMatch> seasonMatches;
    QMap<QString, std::pair<int, int>> byKey; // partido -> match index, to sort and find twins
    for (size_t i = 0; i < matches.size(); ++i) {
        const MatchResult& match = *matches[i];
        // Leaves the season at its first match past the limit, before any of its rows reach
        // partidos, so a long season gives one such message and not one for each match left.
        if (days[i] > maxMatchday) {
            m_problems.append(
                where(match.line) +
                QStringLiteral("la temporada %1 pasa de %2 jornadas").arg(season).arg(maxMatchday));
            return;
        }
        // Season "1987", matchday 5, home key 7 and away key 12 give "198705007012". As each part
        // has a fixed width, text order is also order by matchday, then home key, then away key.
        const QString key = season + QString::number(days[i]).rightJustified(2, u'0') +
                            keyText(m_keyOf.value(match.home)) + keyText(m_keyOf.value(match.away));
        // The same clubs on the same ground and matchday are a repeated match. It is reported with
        // the line of the first one and skipped, and the loop goes on to find others.
        if (const auto twin = byKey.constFind(key); twin != byKey.cend()) {
            m_problems.append(where(match.line) +
                              QStringLiteral("el partido %1 - %2 de la jornada %3 de %4 ya está "
                                             "en la línea %5")
                                  .arg(quoted(match.home), quoted(match.away))
                                  .arg(days[i])
                                  .arg(season)
                                  .arg(matches[twin->first]->line));
            continue;
        }
        byKey.insert(key, {static_cast<int>(i), days[i]});
        seasonMatches.push_back(
            {match.home, match.away, days[i], match.homeGoals, match.awayGoals});
    }
    Table& partidos = table("partidos");
    // Going through the map writes the rows in key order, whatever the order of the file.
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
        const MatchResult& match = *matches[it->first];
        partidos.appendRow(
            {Value::text(it.key()), number(match.homeGoals), number(match.awayGoals)});
    }
    m_matchCount += static_cast<int>(byKey.size());
    warnIfIncomplete(season, matches);

    StandingsOptions standingsOptions;
    standingsOptions.season = season.toInt();
    // Without a figure from the user for this season, 0 is passed on.
    standingsOptions.pointsPerWin = options.pointsPerWin.value(season, 0);
    std::vector<SeasonRow>& rows = m_seasonTables[season];
    // The incidence stays unset here, which tells writeSeasonTables() to work out "C" or "D"
    // itself.
    for (const StandingsRow& row : standings(seasonMatches, standingsOptions))
        rows.push_back({row.club, row.position, row.points, row.goalsFor, row.goalsAgainst, {}});
}

// Measures each club against the one with most matches in the season, not against a fixed
// calendar. If that one has 38 and another 37, the other is listed with (37). The season must have
// a match, as the maximum of an empty map cannot be read.
void ResultsLeague::warnIfIncomplete(const QString& season,
                                     const std::vector<const MatchResult*>& matches) {
    QMap<QString, int> played;
    for (const MatchResult* match : matches) {
        ++played[match->home];
        ++played[match->away];
    }
    const int most = *std::max_element(played.cbegin(), played.cend());
    QStringList fewer;
    for (auto it = played.cbegin(); it != played.cend(); ++it) {
        if (it.value() < most)
            fewer.append(QStringLiteral("%1 (%2)").arg(it.key()).arg(it.value()));
    }
    if (!fewer.isEmpty())
        m_warnings.append(QStringLiteral("%1: aviso: resultados incompletos en la temporada %2: "
                                         "otros equipos juegan %3 partidos y %4")
                              .arg(m_matchesFile, season)
                              .arg(most)
                              .arg(fewer.join(QStringLiteral(", "))));
}

// Writes temporad season by season and adds up each club's totals on the way, then sorts these
// into tempotot.
void ResultsLeague::writeSeasonTables(const QMap<QString, QSet<QString>>& clubsOfSeason) {
    struct AllTime {
        qint64 points = 0;
        qint64 goalsFor = 0;
        qint64 goalsAgainst = 0;
        int seasons = 0;
    };
    QHash<QString, AllTime> allTime;
    const QStringList seasons = leagueSeasons();
    Table& temporad = table("temporad");
    for (auto it = m_seasonTables.cbegin(); it != m_seasonTables.cend(); ++it) {
        // A club gone from the next season went down; without the next season, nobody knows.
        const qsizetype next = seasons.indexOf(it.key()) + 1;
        // Null when the list of matches does not have the next season; then no club of this one is
        // marked "D".
        const QSet<QString>* nextClubs =
            next < seasons.size() && clubsOfSeason.contains(seasons[next])
                ? &*clubsOfSeason.constFind(seasons[next])
                : nullptr;
        for (const SeasonRow& row : it.value()) {
            QString incidence;
            // An incidence given in the official table wins, even an empty one, which leaves the
            // cell blank and keeps "C" and "D" from being worked out. Next comes the champion, so
            // a first-placed club missing from the next season gets "C" and not "D".
            if (row.incidence)
                incidence = *row.incidence;
            else if (row.position == 1)
                incidence = QStringLiteral("C");
            else if (nextClubs && row.position && !nextClubs->contains(row.club))
                incidence = QStringLiteral("D");
            temporad.appendRow({Value::text(it.key()), Value::text(row.club),
                                optionalNumber(row.position), number(row.points),
                                number(row.goalsFor), number(row.goalsAgainst),
                                incidence.isEmpty() ? Value() : Value::text(incidence)});
            // A row without a position is written to temporad but adds nothing to the all-time
            // table, not even a season.
            if (!row.position)
                continue;
            AllTime& total = allTime[row.club];
            total.points += row.points;
            total.goalsFor += row.goalsFor;
            total.goalsAgainst += row.goalsAgainst;
            ++total.seasons;
        }
    }

    QStringList order = allTime.keys();
    // Points decide first, then goal difference, goals scored and name. With equal points, 40-30
    // goes before 35-25: both differences are 10, but 40 goals beat 35.
    std::sort(order.begin(), order.end(), [&](const QString& a, const QString& b) {
        const AllTime& x = allTime[a];
        const AllTime& y = allTime[b];
        if (x.points != y.points)
            return x.points > y.points;
        if (x.goalsFor - x.goalsAgainst != y.goalsFor - y.goalsAgainst)
            return x.goalsFor - x.goalsAgainst > y.goalsFor - y.goalsAgainst;
        if (x.goalsFor != y.goalsFor)
            return x.goalsFor > y.goalsFor;
        return compareTexts(a, b, TextOrder::Names) < 0;
    });
    Table& tempotot = table("tempotot");
    // Places are consecutive, so clubs level on every figure still get different numbers, in name
    // order.
    for (int i = 0; i < order.size(); ++i) {
        const AllTime& total = allTime[order[i]];
        tempotot.appendRow({number(i + 1), Value::text(order[i]), number(total.points),
                            number(total.goalsFor), number(total.goalsAgainst),
                            number(total.seasons)});
    }
}
