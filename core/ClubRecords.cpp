// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ClubRecords.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The margin of a win (positive) or defeat, and the winner's goals.
struct Margin {
    int margin;
    int winnerGoals;
};

// Whether a beats b as a record of its kind: a wider margin, then more goals of the winner.
bool wider(const Margin& a, const Margin& b) {
    return a.margin != b.margin ? a.margin > b.margin : a.winnerGoals > b.winnerGoals;
}

class MarginRecord {
public:
    void offer(const QString& season, const SeasonMatch& match, Margin margin) {
        if (!m_best || wider(margin, m_margin)) {
            m_best = RecordMatch{season, match};
            m_margin = margin;
        }
    }
    const std::optional<RecordMatch>& best() const { return m_best; }

private:
    std::optional<RecordMatch> m_best;
    Margin m_margin{};
};

class RunRecord {
public:
    void extend(const QString& season, int matchday) {
        if (m_current.length == 0) {
            m_current.firstSeason = season;
            m_current.firstMatchday = matchday;
        }
        ++m_current.length;
        m_current.lastSeason = season;
        m_current.lastMatchday = matchday;
        if (m_current.length > m_best.length)
            m_best = m_current;
    }
    void end() { m_current = {}; }
    void step(bool goesOn, const QString& season, int matchday) {
        if (goesOn)
            extend(season, matchday);
        else
            end();
    }
    const MatchRun& best() const { return m_best; }

private:
    MatchRun m_current;
    MatchRun m_best;
};

} // namespace

ClubRecords clubRecords(const std::vector<MatchesOfSeason>& league, const QString& club) {
    MarginRecord homeWin, awayWin, homeDefeat, awayDefeat, highest;
    RunRecord wins, unbeaten, defeats;
    bool playedLastSeason = false;
    for (const MatchesOfSeason& season : league) {
        bool playsThisSeason = false;
        for (const SeasonMatch& match : season.matches) {
            const bool atHome = match.home == club;
            if (!atHome && match.away != club)
                continue;
            if (!playsThisSeason && !playedLastSeason) {
                wins.end();
                unbeaten.end();
                defeats.end();
            }
            playsThisSeason = true;
            if (!match.played())
                continue;
            const int scored = atHome ? *match.homeGoals : *match.awayGoals;
            const int conceded = atHome ? *match.awayGoals : *match.homeGoals;
            const Margin margin{std::abs(scored - conceded), std::max(scored, conceded)};
            if (scored > conceded)
                (atHome ? homeWin : awayWin).offer(season.season, match, margin);
            else if (scored < conceded)
                (atHome ? homeDefeat : awayDefeat).offer(season.season, match, margin);
            highest.offer(season.season, match, {scored + conceded, 0});
            wins.step(scored > conceded, season.season, match.matchday);
            unbeaten.step(scored >= conceded, season.season, match.matchday);
            defeats.step(scored < conceded, season.season, match.matchday);
        }
        playedLastSeason = playsThisSeason;
    }
    return {homeWin.best(), awayWin.best(), homeDefeat.best(), awayDefeat.best(),
            highest.best(), wins.best(),    unbeaten.best(),   defeats.best()};
}
