// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SeasonMatch.h"

#include <QString>
#include <vector>

// Which matches of each club a table counts.
enum class StandingsVenue { Whole, Home, Away };

struct StandingsOptions {
    int season = 0;       // the year in which the season ends; gives the points per win
    int lastMatchday = 0; // count the matches up to this matchday; 0 counts every matchday
    StandingsVenue venue = StandingsVenue::Whole;
    int pointsPerWin = 0; // 0: the season's own, seasonPointsPerWin(season)
};

struct StandingsRow {
    QString club;
    int position = 0; // 1 for the first row
    int played = 0;
    int won = 0;
    int drawn = 0;
    int lost = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;
    int points = 0;

    int difference() const { return goalsFor - goalsAgainst; }
};

// Points for a win in the season that ends in this year: 2 up to 1995, 3 from 1996. A draw
// is always one point.
int seasonPointsPerWin(int season);

// The table of a season from its matches: one row for every club that has a match in the
// list (played or not, on any matchday), best first. Counted are the played matches up to
// the last matchday asked for, and of those only the home or away ones for a home or away
// table. Clubs level on points are ranked among themselves by a table of only the counted
// matches between them (points, then goal difference); clubs still level within a smaller
// group are ranked again by the matches among just them; clubs that this no longer
// separates go by overall goal difference, then goals for, then name in Spanish order.
std::vector<StandingsRow> standings(const std::vector<SeasonMatch>& matches,
                                    const StandingsOptions& options, const ClubNames& names = {});

// The tables after each of the matchdays (ascending), each as standings() gives it with that
// matchday as the last: the matches are counted once, matchday after matchday, each table
// ranked from the counts so far. options.lastMatchday is not read.
std::vector<std::vector<StandingsRow>> standingsAfterEach(const std::vector<SeasonMatch>& matches,
                                                          const std::vector<int>& matchdays,
                                                          const StandingsOptions& options,
                                                          const ClubNames& names = {});
