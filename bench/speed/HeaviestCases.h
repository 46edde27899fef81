// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LeagueDatabase.h"

#include <QChar>
#include <QString>

// The heaviest real case of each handler in a league: the club, season, matchday, fixture
// or player with the most rows to walk, found by counting the tables.
struct HeaviestCases {
    explicit HeaviestCases(const LeagueDatabase& database);

    QString clubName(int key) const;
    int clubKey(const QString& name) const;

    QString clubMostSeasons;     // temporad rows
    QString clubNextMostSeasons; // the most after it
    QString teamSeason;          // that club's season with the most matches
    QString teamNextSeason;      // and the one with the most after it
    QString seasonMostClubs;     // temporad rows
    QString seasonNextMostClubs;
    QString matchdayMostMatches;     // season and two-digit matchday, "199601"
    QString matchdayNextMostMatches; // of the same season
    QString squadSeason;             // the largest squad: its season and club
    QString squadClub;
    QString squadNextClub;       // the largest squad after it, of the same season
    QString playerMostSquadRows; // a player's scoring record
    QString playerSquadSeason;   // one of his squads, to reach him in the matchday view
    QString playerSquadClub;
    QString playerNextInSquad; // the squad's player with the most squad rows after him
    QString scorersClub;       // the club-season with the most goal rows
    QString scorersSeason;
    QString scorersNextSeason; // that club's season with the most goal rows after it
    QString clubMostGoalRows;
    QString seasonMostGoalRows;
    QString seasonMostGoalRowsClub; // a club that played it, to pick the season
    QString clubMostMatches;
    QString seasonMostMatches;
    QString seasonNextMostMatches; // the most after it
    QString seasonOtherSize;       // the most among seasons of another number of matches
    QString seasonMostMatchesClub; // a club that played it
    int seasonMostMatchesLastMatchday = 0;
    QString fixtureHome; // the most-played fixture
    QString fixtureAway;
    QString playerMostGoalRows;
    QString playerNextMostGoalRows;
    QChar clubLetter;   // the commonest first letter of club names
    QChar playerLetter; // and of player names
    QChar searchLetter; // the letter that begins a word of the most club and player names

private:
    const LeagueDatabase& m_database;
};
