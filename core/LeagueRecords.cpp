// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LeagueRecords.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

// A played match with what a record ranks it by, and its place in time for equal records.
struct Ranked {
    // The value compared first; the larger one ranks higher.
    int first;
    int second;
    // Index among the candidates collected, so it grows with the walk through the league. It
    // settles every tie, which is needed because partial_sort does not keep equal elements in
    // their order.
    int order;
    // Both pointers refer into the league passed in, so that list must stay unchanged until the
    // records are built.
    const QString* season;
    const SeasonMatch* match;
};

// The `count` best played matches by the two values `rank` gives (none for a match that is
// no candidate), the earlier first of equals.
template <typename Rank>
std::vector<RecordMatch> bestMatches(const std::vector<MatchesOfSeason>& league, int count,
                                     Rank rank) {
    std::vector<Ranked> ranked;
    for (const MatchesOfSeason& season : league)
        for (const SeasonMatch& match : season.matches)
            if (match.played())
                if (const auto values = rank(*match.homeGoals, *match.awayGoals))
                    ranked.push_back({values->first, values->second,
                                      static_cast<int>(ranked.size()), &season.season, &match});
    // A negative count becomes 0 and one beyond the candidates becomes their number, so `kept`
    // never passes the end: with 4 candidates, a count of 10 keeps 4 and -1 keeps none.
    const auto kept = ranked.begin() + std::min<size_t>(std::max(count, 0), ranked.size());
    // Only the part before `kept` ends up sorted; the rest is left in no set order and is not read
    // again.
    std::partial_sort(ranked.begin(), kept, ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.first != b.first)
            return a.first > b.first;
        if (a.second != b.second)
            return a.second > b.second;
        return a.order < b.order;
    });
    std::vector<RecordMatch> records;
    for (auto it = ranked.begin(); it != kept; ++it)
        records.push_back({*it->season, *it->match});
    return records;
}

} // namespace

std::vector<Scorer> leagueTopScorers(RecordSet& RsJugador) {
    return ScorerTally::ofEveryRow(RsJugador).ranked();
}

std::vector<SeasonGoals> seasonsByGoals(const std::vector<MatchesOfSeason>& league) {
    std::vector<SeasonGoals> seasons;
    for (const MatchesOfSeason& season : league) {
        SeasonGoals total{season.season};
        for (const SeasonMatch& match : season.matches)
            if (match.played()) {
                total.goals += *match.homeGoals + *match.awayGoals;
                ++total.matches;
            }
        // Added even when no match was played, so such a season is still listed, with 0 goals and
        // 0 matches.
        seasons.push_back(total);
    }
    // The stable sort leaves seasons of equal goals in the order of the league list.
    std::stable_sort(seasons.begin(), seasons.end(),
                     [](const SeasonGoals& a, const SeasonGoals& b) { return a.goals > b.goals; });
    return seasons;
}

std::vector<RecordMatch> biggestWins(const std::vector<MatchesOfSeason>& league, int count) {
    return bestMatches(league, count, [](int home, int away) -> std::optional<std::pair<int, int>> {
        // A draw has no winner, so it is no candidate.
        if (home == away)
            return std::nullopt;
        // Wins of 7-1 and 6-0 both give a margin of 6; the winner's 7 goals then put the 7-1
        // first.
        return std::pair{std::abs(home - away), std::max(home, away)};
    });
}

std::vector<RecordMatch> highestScoringMatches(const std::vector<MatchesOfSeason>& league,
                                               int count) {
    return bestMatches(league, count, [](int home, int away) {
        // The second value is the same for all, so equal totals fall to the order alone: of a 4-3
        // and a 7-0, the one met first in the league leads.
        return std::optional(std::pair{home + away, 0});
    });
}
