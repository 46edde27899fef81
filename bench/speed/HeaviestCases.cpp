// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/speed/HeaviestCases.h"

#include "core/MatchKey.h"
#include "core/NameSearch.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace {

using RowKey = std::function<QString(const Table&, int row)>;

// Counts the rows of a table by a key made of the row (rows giving "" are not counted).
std::map<QString, int> countRows(const Table& table, const RowKey& key) {
    // The map keeps its keys sorted, and most() settles ties by that order, so the same data gives
    // the same heaviest cases on each run.
    std::map<QString, int> counts;
    for (int row = 0; row < table.rowCount(); ++row) {
        const QString value = key(table, row);
        if (!value.isEmpty())
            ++counts[value];
    }
    return counts;
}

// Only a strictly larger count replaces the best, so a tie goes to the key that sorts first: with
// 1995 at 20 and both 1996 and 1997 at 22, the answer is 1996. An empty map gives an empty string.
QString most(const std::map<QString, int>& counts) {
    QString best;
    int bestCount = -1;
    for (const auto& [key, count] : counts) {
        if (count > bestCount) {
            best = key;
            bestCount = count;
        }
    }
    return best;
}

// The most after `besides`.
QString mostBesides(std::map<QString, int> counts, const QString& besides) {
    // The map is taken by value, so the caller's counts stay whole. If besides was the only key,
    // the answer is an empty string.
    counts.erase(besides);
    return most(counts);
}

// The returned function keeps the pointer, not the text, so the name must be a literal or live as
// long. Values are read as text, which makes numeric columns usable as keys too.
RowKey field(const char* name) {
    return [name](const Table& table, int row) {
        return table.at(row, table.columnIndex(QString::fromLatin1(name))).toText();
    };
}

// The bar lets the two parts be taken apart again with section(). It also means the key is never
// empty, so countRows counts every row, even one with both fields blank.
RowKey fields(const char* first, const char* second) {
    return [first, second](const Table& table, int row) {
        return field(first)(table, row) + u'|' + field(second)(table, row);
    };
}

// Counts rows, not different names: a player with ten squad rows adds ten to his letter. Lower
// case brings "A" and "a" together.
QChar commonestFirstLetter(const Table& table) {
    const auto counts = countRows(table, [](const Table& t, int row) {
        return t.at(row, t.columnIndex(u"nombre")).toText().left(1).toLower();
    });
    // Needs at least one row with a name, since an empty result has no first character.
    return most(counts).at(0);
}

// The search box finds a name by the beginning of any of its words, a name once per kind.
QChar commonestWordLetter(const Table& clubs, const Table& squads) {
    // Two sets keep the count fair: names drops repeats within a table, and letters lets a name
    // with two words in "a" add only one to that letter. A name found in both tables counts once
    // for each.
    std::map<QString, int> counts;
    for (const Table* table : {&clubs, &squads}) {
        std::set<QString> names;
        for (int row = 0; row < table->rowCount(); ++row)
            names.insert(table->at(row, table->columnIndex(u"nombre")).toText());
        for (const QString& name : names) {
            std::set<QString> letters;
            for (const QString& word : NameSearch::foldedWords(name))
                letters.insert(word.left(1));
            for (const QString& letter : letters)
                ++counts[letter];
        }
    }
    return most(counts).at(0);
}

} // namespace

// The order of the steps matters, as many values are worked out from earlier ones. All five tables
// must be present, because they are used without a check.
HeaviestCases::HeaviestCases(const LeagueDatabase& database)
    : m_database(database) {
    const Table& clubs = *database.table(u"equipos");
    const Table& matches = *database.table(u"partidos");
    const Table& standings = *database.table(u"temporad");
    const Table& goals = *database.table(u"jugador");
    const Table& squads = *database.table(u"jugadore");

    const auto partido = field("partido");
    // Builds on clubName, which scans the clubs for both sides of each match. The match
    // "199507012003" adds one to club 12 and one to club 3, each under its name and 1995.
    const auto matchSides = [&](const QString& season) {
        // Each match counted for both clubs, as club|season (season filter optional).
        std::map<QString, int> counts;
        for (int row = 0; row < matches.rowCount(); ++row) {
            const QString key = partido(matches, row);
            if (!season.isEmpty() && !key.startsWith(season))
                continue;
            for (const int club : {MatchKey::homeKey(key), MatchKey::awayKey(key)})
                ++counts[clubName(club) + u'|' + key.left(4)];
        }
        return counts;
    };

    std::map<QString, int> seasonsOfClubs = countRows(standings, field("equipo"));
    clubMostSeasons = most(seasonsOfClubs);
    seasonsOfClubs.erase(clubMostSeasons);
    clubNextMostSeasons = most(seasonsOfClubs);
    // Only this club's seasons are kept, by comparing its name in temporad with the one in equipos
    // exactly, capitals included. A different spelling would leave the map empty and both seasons
    // blank.
    std::map<QString, int> ofClub;
    for (const auto& [clubSeason, count] : matchSides(QString()))
        if (clubSeason.section(u'|', 0, 0) == clubMostSeasons)
            ofClub[clubSeason.section(u'|', 1)] = count;
    teamSeason = most(ofClub);
    teamNextSeason = mostBesides(ofClub, teamSeason);
    const std::map<QString, int> clubsOfSeasons = countRows(standings, field("temporada"));
    seasonMostClubs = most(clubsOfSeasons);
    seasonNextMostClubs = mostBesides(clubsOfSeasons, seasonMostClubs);
    const std::map<QString, int> matchesOfMatchdays =
        countRows(matches, [&](const Table& t, int row) { return partido(t, row).left(6); });
    matchdayMostMatches = most(matchesOfMatchdays);
    // The second matchday is looked for only within the season of the first, as the matchday case
    // sets the season once and then changes only the matchday.
    std::map<QString, int> matchdaysOfItsSeason;
    for (const auto& [matchday, count] : matchesOfMatchdays)
        if (matchday.startsWith(matchdayMostMatches.left(4)))
            matchdaysOfItsSeason[matchday] = count;
    matchdayNextMostMatches = mostBesides(matchdaysOfItsSeason, matchdayMostMatches);

    const std::map<QString, int> squadSizes = countRows(squads, fields("anos", "equipo"));
    const QString squad = most(squadSizes);
    squadSeason = squad.section(u'|', 0, 0);
    // With no end given, section() takes all that follows the first bar, so a club name that
    // contained a bar would come out whole.
    squadClub = squad.section(u'|', 1);
    std::map<QString, int> squadsOfItsSeason;
    for (const auto& [seasonClub, count] : squadSizes)
        if (seasonClub.section(u'|', 0, 0) == squadSeason)
            squadsOfItsSeason[seasonClub] = count;
    squadNextClub = mostBesides(squadsOfItsSeason, squad).section(u'|', 1);
    const std::map<QString, int> squadRowsOfPlayers = countRows(squads, field("nombre"));
    playerMostSquadRows = most(squadRowsOfPlayers);
    // Takes the first squad row of this player in table order, which gives a season and club where
    // he is sure to be listed.
    for (int row = 0; row < squads.rowCount(); ++row) {
        if (field("nombre")(squads, row) == playerMostSquadRows) {
            playerSquadSeason = field("anos")(squads, row);
            playerSquadClub = field("equipo")(squads, row);
            break;
        }
    }
    // Team mates are ranked by their squad rows over all seasons, not by this squad alone, so the
    // second player is also a long career.
    std::map<QString, int> squadRowsOfTeamMates;
    for (int row = 0; row < squads.rowCount(); ++row) {
        const QString name = field("nombre")(squads, row);
        if (name != playerMostSquadRows && field("anos")(squads, row) == playerSquadSeason &&
            field("equipo")(squads, row) == playerSquadClub)
            squadRowsOfTeamMates[name] = squadRowsOfPlayers.at(name);
    }
    playerNextInSquad = most(squadRowsOfTeamMates);

    const std::map<QString, int> clubSeasonGoalRows = countRows(goals, fields("equipo", "temp"));
    const QString scorers = most(clubSeasonGoalRows);
    // Goal rows hold the club as a number, so the part before the bar is turned into a name, as
    // the pickers need one.
    scorersClub = clubName(scorers.section(u'|', 0, 0).toInt());
    scorersSeason = scorers.section(u'|', 1);
    std::map<QString, int> seasonsOfScorersClub;
    for (const auto& [clubSeason, count] : clubSeasonGoalRows)
        if (clubSeason.section(u'|', 0, 0) == scorers.section(u'|', 0, 0))
            seasonsOfScorersClub[clubSeason.section(u'|', 1)] = count;
    scorersNextSeason = mostBesides(seasonsOfScorersClub, scorersSeason);
    clubMostGoalRows = clubName(most(countRows(goals, field("equipo"))).toInt());
    seasonMostGoalRows = most(countRows(goals, field("temp")));
    // The view needs a club before a season can be picked, so this finds one that played in the
    // season. Clubs level on matches are settled by name order.
    seasonMostGoalRowsClub = most(matchSides(seasonMostGoalRows)).section(u'|', 0, 0);

    // The counts are per club and season, so they are added up to get each club's total.
    std::map<QString, int> clubMatches;
    for (const auto& [clubSeason, count] : matchSides(QString()))
        clubMatches[clubSeason.section(u'|', 0, 0)] += count;
    clubMostMatches = most(clubMatches);
    std::map<QString, int> matchesOfSeasons =
        countRows(matches, [&](const Table& t, int row) { return partido(t, row).left(4); });
    seasonMostMatches = most(matchesOfSeasons);
    // Read before the season is erased; afterwards the brackets would put it back with a count of
    // 0.
    const int mostMatches = matchesOfSeasons[seasonMostMatches];
    matchesOfSeasons.erase(seasonMostMatches);
    seasonNextMostMatches = most(matchesOfSeasons);
    // With seasons of 380, 380 and 306 matches, the next most is the other 380, but this one is
    // the 306. It stays empty if all seasons are the same size.
    std::map<QString, int> seasonsOfOtherSizes;
    for (const auto& [season, count] : matchesOfSeasons)
        if (count != mostMatches)
            seasonsOfOtherSizes[season] = count;
    seasonOtherSize = most(seasonsOfOtherSizes);
    seasonMostMatchesClub = most(matchSides(seasonMostMatches)).section(u'|', 0, 0);
    for (int row = 0; row < matches.rowCount(); ++row) {
        const QString key = partido(matches, row);
        if (key.startsWith(seasonMostMatches))
            seasonMostMatchesLastMatchday =
                std::max(seasonMostMatchesLastMatchday, key.mid(4, 2).toInt());
    }

    // The home club comes first in the key, so a fixture and its return are counted apart.
    const QString fixture = most(countRows(matches, [&](const Table& t, int row) {
        const QString key = partido(t, row);
        return clubName(MatchKey::homeKey(key)) + u'|' + clubName(MatchKey::awayKey(key));
    }));
    fixtureHome = fixture.section(u'|', 0, 0);
    fixtureAway = fixture.section(u'|', 1);
    const std::map<QString, int> goalRowsOfPlayers = countRows(goals, field("nombre"));
    playerMostGoalRows = most(goalRowsOfPlayers);
    playerNextMostGoalRows = mostBesides(goalRowsOfPlayers, playerMostGoalRows);
    clubLetter = commonestFirstLetter(clubs);
    playerLetter = commonestFirstLetter(squads);
    searchLetter = commonestWordLetter(clubs, squads);
}

// Scans the clubs from the top and gives the first with this key, or an empty string if there is
// none.
QString HeaviestCases::clubName(int key) const {
    const Table& clubs = *m_database.table(u"equipos");
    for (int row = 0; row < clubs.rowCount(); ++row) {
        if (clubs.at(row, clubs.columnIndex(u"clave")).toNumber() == key)
            return clubs.at(row, clubs.columnIndex(u"nombre")).toText();
    }
    return QString();
}

// The name must match exactly, capitals included. An unknown one gives -1, unlike the 0 that the
// record set questions fall back on.
int HeaviestCases::clubKey(const QString& name) const {
    const Table& clubs = *m_database.table(u"equipos");
    for (int row = 0; row < clubs.rowCount(); ++row) {
        if (clubs.at(row, clubs.columnIndex(u"nombre")).toText() == name)
            return static_cast<int>(clubs.at(row, clubs.columnIndex(u"clave")).toNumber());
    }
    return -1;
}
