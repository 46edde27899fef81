// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ClubRecords.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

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

// The records are kept as places in the league, which outlives the walk, and made into texts
// and copies once at its end: copying them at each better match was most of the walk.
class MarginRecord {
public:
    void offer(const QString& season, const SeasonMatch& match, Margin margin) {
        if (!m_match || wider(margin, m_margin)) {
            m_season = &season;
            m_match = &match;
            m_margin = margin;
        }
    }
    std::optional<RecordMatch> best() const {
        if (!m_match)
            return std::nullopt;
        return RecordMatch{*m_season, *m_match};
    }

private:
    const QString* m_season = nullptr;
    const SeasonMatch* m_match = nullptr;
    Margin m_margin{};
};

class RunRecord {
public:
    void extend(const QString& season, int matchday) {
        if (m_current.length == 0) {
            m_current.firstSeason = &season;
            m_current.firstMatchday = matchday;
        }
        ++m_current.length;
        m_current.lastSeason = &season;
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
    MatchRun best() const {
        if (m_best.length == 0)
            return {};
        return {m_best.length, *m_best.firstSeason, m_best.firstMatchday, *m_best.lastSeason,
                m_best.lastMatchday};
    }

private:
    struct Run {
        int length = 0;
        const QString* firstSeason = nullptr;
        int firstMatchday = 0;
        const QString* lastSeason = nullptr;
        int lastMatchday = 0;
    };
    Run m_current;
    Run m_best;
};

// A club's records as its matches come, season by season.
class RecordsWalk {
public:
    // A match of the club in the season at this place of the league's list.
    void take(std::size_t seasonPlace, const QString& season, const SeasonMatch& match,
              bool atHome) {
        if (m_lastSeason != seasonPlace) {
            // Its first match of a season that does not follow one it played in ends its runs.
            if (!m_lastSeason || *m_lastSeason + 1 != seasonPlace) {
                m_wins.end();
                m_unbeaten.end();
                m_defeats.end();
            }
            m_lastSeason = seasonPlace;
        }
        if (!match.played())
            return;
        const int scored = atHome ? *match.homeGoals : *match.awayGoals;
        const int conceded = atHome ? *match.awayGoals : *match.homeGoals;
        const Margin margin{std::abs(scored - conceded), std::max(scored, conceded)};
        if (scored > conceded)
            (atHome ? m_homeWin : m_awayWin).offer(season, match, margin);
        else if (scored < conceded)
            (atHome ? m_homeDefeat : m_awayDefeat).offer(season, match, margin);
        m_highest.offer(season, match, {scored + conceded, 0});
        m_wins.step(scored > conceded, season, match.matchday);
        m_unbeaten.step(scored >= conceded, season, match.matchday);
        m_defeats.step(scored < conceded, season, match.matchday);
    }

    ClubRecords records() const {
        return {m_homeWin.best(), m_awayWin.best(), m_homeDefeat.best(), m_awayDefeat.best(),
                m_highest.best(), m_wins.best(),    m_unbeaten.best(),   m_defeats.best()};
    }

private:
    MarginRecord m_homeWin, m_awayWin, m_homeDefeat, m_awayDefeat, m_highest;
    RunRecord m_wins, m_unbeaten, m_defeats;
    std::optional<std::size_t> m_lastSeason; // the place of the last season it played in
};

} // namespace

ClubRecords clubRecords(const std::vector<MatchesOfSeason>& league, const QString& club) {
    RecordsWalk walk;
    for (std::size_t place = 0; place < league.size(); ++place) {
        for (const SeasonMatch& match : league[place].matches) {
            const bool atHome = match.home == club;
            if (atHome || match.away == club)
                walk.take(place, league[place].season, match, atHome);
        }
    }
    return walk.records();
}

QHash<QString, ClubRecords> leagueClubRecords(const std::vector<MatchesOfSeason>& league) {
    QHash<QString, RecordsWalk> walks;
    for (std::size_t place = 0; place < league.size(); ++place) {
        const QString& season = league[place].season;
        for (const SeasonMatch& match : league[place].matches) {
            walks[match.home].take(place, season, match, true);
            // A club against itself plays the match once, at home.
            if (match.away != match.home)
                walks[match.away].take(place, season, match, false);
        }
    }
    QHash<QString, ClubRecords> records;
    records.reserve(walks.size());
    for (auto it = walks.constBegin(); it != walks.constEnd(); ++it)
        records.insert(it.key(), it->records());
    return records;
}
