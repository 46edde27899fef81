// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Standings.h"

#include "core/ClubOrder.h"

#include <algorithm>

namespace {

constexpr int lastTwoPointSeason = 1995;

// A counted match between clubs given by their index in the table.
struct Result {
    int home;
    int away;
    int homeGoals;
    int awayGoals;
};

struct Tally {
    int points = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;

    int difference() const { return goalsFor - goalsAgainst; }
};

class Ranking {
public:
    Ranking(std::vector<StandingsRow>& rows, std::vector<Result> results,
            const StandingsOptions& options, int pointsPerWin, const ClubNames& names)
        : m_rows(rows)
        , m_results(std::move(results))
        , m_venue(options.venue)
        , m_pointsPerWin(pointsPerWin)
        , m_names(names) {}

    // Club indexes best first.
    std::vector<int> order() const {
        std::vector<int> clubs(m_rows.size());
        for (size_t i = 0; i < clubs.size(); ++i)
            clubs[i] = static_cast<int>(i);
        std::vector<Tally> overall(m_rows.size());
        for (size_t i = 0; i < overall.size(); ++i)
            overall[i] = {m_rows[i].points, m_rows[i].goalsFor, m_rows[i].goalsAgainst};
        std::sort(clubs.begin(), clubs.end(),
                  [&](int a, int b) { return overall[a].points > overall[b].points; });
        splitLevel(
            clubs, [&](int a, int b) { return overall[a].points == overall[b].points; },
            [&](std::vector<int>& level) { rankAmongThemselves(level); });
        return clubs;
    }

private:
    // Calls `rank` on every run of two or more neighbours that `level` finds equal.
    template <typename Level, typename Rank>
    static void splitLevel(std::vector<int>& clubs, Level level, Rank rank) {
        for (size_t start = 0; start < clubs.size();) {
            size_t end = start + 1;
            while (end < clubs.size() && level(clubs[start], clubs[end]))
                ++end;
            if (end - start > 1) {
                std::vector<int> run(clubs.begin() + start, clubs.begin() + end);
                rank(run);
                std::copy(run.begin(), run.end(), clubs.begin() + start);
            }
            start = end;
        }
    }

    // The group's clubs level on points, put in order by the matches between them. Each
    // call works on a strictly smaller group than its caller, so the depth is bounded by the
    // number of clubs.
    void rankAmongThemselves(std::vector<int>& group) const {
        std::vector<Tally> mini(m_rows.size());
        std::vector<bool> member(m_rows.size(), false);
        for (int club : group)
            member[club] = true;
        for (const Result& r : m_results)
            if (member[r.home] && member[r.away])
                count(mini, r);
        std::stable_sort(group.begin(), group.end(), [&](int a, int b) {
            if (mini[a].points != mini[b].points)
                return mini[a].points > mini[b].points;
            return mini[a].difference() > mini[b].difference();
        });
        const size_t size = group.size();
        splitLevel(
            group,
            [&](int a, int b) {
                return mini[a].points == mini[b].points &&
                       mini[a].difference() == mini[b].difference();
            },
            [&](std::vector<int>& level) {
                if (level.size() < size)
                    rankAmongThemselves(level);
                else
                    rankByOverall(level);
            });
    }

    void rankByOverall(std::vector<int>& level) const {
        std::sort(level.begin(), level.end(), [&](int a, int b) {
            const StandingsRow& x = m_rows[a];
            const StandingsRow& y = m_rows[b];
            if (x.difference() != y.difference())
                return x.difference() > y.difference();
            if (x.goalsFor != y.goalsFor)
                return x.goalsFor > y.goalsFor;
            return clubNameLess(x.club, y.club, m_names);
        });
    }

    void count(std::vector<Tally>& tallies, const Result& r) const {
        if (m_venue != StandingsVenue::Away)
            add(tallies[r.home], r.homeGoals, r.awayGoals);
        if (m_venue != StandingsVenue::Home)
            add(tallies[r.away], r.awayGoals, r.homeGoals);
    }

    void add(Tally& tally, int scored, int conceded) const {
        tally.goalsFor += scored;
        tally.goalsAgainst += conceded;
        tally.points += scored > conceded ? m_pointsPerWin : scored == conceded ? 1 : 0;
    }

    const std::vector<StandingsRow>& m_rows;
    std::vector<Result> m_results;
    StandingsVenue m_venue;
    int m_pointsPerWin;
    const ClubNames& m_names;
};

void addToRow(StandingsRow& row, int scored, int conceded, int pointsPerWin) {
    ++row.played;
    row.goalsFor += scored;
    row.goalsAgainst += conceded;
    if (scored > conceded) {
        ++row.won;
        row.points += pointsPerWin;
    } else if (scored == conceded) {
        ++row.drawn;
        ++row.points;
    } else {
        ++row.lost;
    }
}

} // namespace

int seasonPointsPerWin(int season) {
    return season <= lastTwoPointSeason ? 2 : 3;
}

std::vector<StandingsRow> standings(const std::vector<SeasonMatch>& matches,
                                    const StandingsOptions& options, const ClubNames& names) {
    const int pointsPerWin =
        options.pointsPerWin > 0 ? options.pointsPerWin : seasonPointsPerWin(options.season);
    std::vector<StandingsRow> rows;
    QHash<QString, int> indexOf;
    const auto clubIndex = [&](const QString& club) {
        auto slot = indexOf.constFind(club);
        if (slot == indexOf.constEnd()) {
            slot = indexOf.insert(club, static_cast<int>(rows.size()));
            rows.push_back({club});
        }
        return *slot;
    };

    std::vector<Result> results;
    for (const SeasonMatch& match : matches) {
        const int home = clubIndex(match.home);
        const int away = clubIndex(match.away);
        if (!match.played() || (options.lastMatchday > 0 && match.matchday > options.lastMatchday))
            continue;
        const Result result{home, away, *match.homeGoals, *match.awayGoals};
        if (options.venue != StandingsVenue::Away)
            addToRow(rows[home], result.homeGoals, result.awayGoals, pointsPerWin);
        if (options.venue != StandingsVenue::Home)
            addToRow(rows[away], result.awayGoals, result.homeGoals, pointsPerWin);
        results.push_back(result);
    }

    const std::vector<int> order =
        Ranking(rows, std::move(results), options, pointsPerWin, names).order();
    std::vector<StandingsRow> ranked;
    ranked.reserve(rows.size());
    for (int club : order) {
        ranked.push_back(rows[club]);
        ranked.back().position = static_cast<int>(ranked.size());
    }
    return ranked;
}
