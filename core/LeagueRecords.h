// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/RecordMatch.h"
#include "core/ScorerTally.h"
#include "core/SeasonMatches.h"

#include <QString>
#include <vector>

class RecordSet;

// The league's all-time records. Matches without a score are left out; of equal records the
// earlier stands first.

// Every scorer of RsJugador with the goals of all their rows, as "Pichichis" counts a
// season's (names told apart exactly): most goals first, equal totals in the order of the
// scorers' first goals. It walks every goal row, so a view counts it once and keeps it.
std::vector<Scorer> leagueTopScorers(RecordSet& RsJugador);

struct SeasonGoals {
    QString season;
    int goals = 0;
    int matches = 0; // the matches with a score
};

// Every season of the list by its goals, most first.
std::vector<SeasonGoals> seasonsByGoals(const std::vector<MatchesOfSeason>& league);

// The widest wins, at most `count`: by margin, then by the winner's goals.
std::vector<RecordMatch> biggestWins(const std::vector<MatchesOfSeason>& league, int count);

// The matches with the most goals, at most `count`.
std::vector<RecordMatch> highestScoringMatches(const std::vector<MatchesOfSeason>& league,
                                               int count);
