// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SeasonMatch.h"

#include <QString>
#include <vector>

class RecordSet;

// A season's matches, in the order of their keys: by matchday, then home club.
struct MatchesOfSeason {
    QString season;
    std::vector<SeasonMatch> matches;
};

// The text a club's key stands as in a SeasonMatch: its number in plain digits ("7").
QString clubKeyText(int key);

// The matches of RsPartidos in one season, read from their keys: clubs as clubKeyText(),
// the matchday as the key's two characters read as a number (0 when they are none), a goal
// value that is Null or not a number as not known.
std::vector<SeasonMatch> seasonMatches(RecordSet& RsPartidos, const QString& season);

// Every match of RsPartidos, season by season in ascending order. It walks the whole record
// set, so a view reads it once and keeps it.
std::vector<MatchesOfSeason> leagueMatches(RecordSet& RsPartidos);

// The name of every club of Equipos by clubKeyText() of its `clave`.
ClubNames clubNames(RecordSet& Equipos);

// The matchdays the matches have, ascending, each once: a season played in phases has more
// than the matchday box offers.
std::vector<int> seasonMatchdays(const std::vector<SeasonMatch>& matches);
