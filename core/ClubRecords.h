// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/RecordMatch.h"
#include "core/SeasonMatches.h"

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

// A run of the club's matches, from the first to the last match of it.
struct MatchRun {
    int length = 0;
    QString firstSeason;
    int firstMatchday = 0;
    QString lastSeason;
    int lastMatchday = 0;
};

// A club's records over the league's history. Matches without a score are left out and do
// not break a run. Of equal records the earlier stands, and a win or a defeat of an equal
// margin with more goals scored by the winner comes first.
struct ClubRecords {
    std::optional<RecordMatch> biggestHomeWin;
    std::optional<RecordMatch> biggestAwayWin;
    std::optional<RecordMatch> biggestHomeDefeat;
    std::optional<RecordMatch> biggestAwayDefeat;
    std::optional<RecordMatch> highestScoring;
    // Longest runs in order of season and matchday; a run goes on from one season into the
    // next season of the list only when the club plays in both, so a season outside the
    // first division (or in which it plays no match) ends it.
    MatchRun wins;
    MatchRun unbeaten;
    MatchRun defeats;
};

// The records of the club with this key, from the league's matches season by season.
ClubRecords clubRecords(const std::vector<MatchesOfSeason>& league, const QString& club);
// The records of every club with a match, by key, each as clubRecords() gives it, from one walk
// through the league.
QHash<QString, ClubRecords> leagueClubRecords(const std::vector<MatchesOfSeason>& league);
