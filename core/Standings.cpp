// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Standings.h"

#include "core/ClubOrder.h"

#include <QStringList>
#include <algorithm>
#include <limits>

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

int pointsFor(int scored, int conceded, int pointsPerWin) {
    return scored > conceded ? pointsPerWin : scored == conceded ? 1 : 0;
}

// The counted matches of one club at home against one club away, added up: the table among
// a few clubs is made from the meetings of each pair of them, not from every match again.
struct Meetings {
    int homePoints = 0;
    int awayPoints = 0;
    int homeGoals = 0;
    int awayGoals = 0;

    void add(const Result& r, int pointsPerWin) {
        homePoints += pointsFor(r.homeGoals, r.awayGoals, pointsPerWin);
        awayPoints += pointsFor(r.awayGoals, r.homeGoals, pointsPerWin);
        homeGoals += r.homeGoals;
        awayGoals += r.awayGoals;
    }
};

// The meetings of every ordered pair of clubs, by their index in the table.
class MeetingGrid {
public:
    explicit MeetingGrid(std::size_t clubs)
        : m_clubs(clubs)
        , m_cells(clubs * clubs) {}

    void add(const Result& r, int pointsPerWin) {
        m_cells[cell(r.home, r.away)].add(r, pointsPerWin);
    }
    const Meetings& at(int home, int away) const { return m_cells[cell(home, away)]; }

private:
    std::size_t cell(int home, int away) const {
        return static_cast<std::size_t>(home) * m_clubs + static_cast<std::size_t>(away);
    }

    std::size_t m_clubs;
    std::vector<Meetings> m_cells;
};

// The clubs of a table in the order of their names (equal names by key), found once however
// many times the table is ranked, and only when clubs are level on everything else.
class NameOrder {
public:
    NameOrder(const std::vector<StandingsRow>& rows, const ClubNames& names)
        : m_rows(rows)
        , m_names(names) {}

    bool less(int a, int b) const {
        if (m_ranks.empty()) {
            QStringList clubs;
            clubs.reserve(static_cast<qsizetype>(m_rows.size()));
            for (const StandingsRow& row : m_rows)
                clubs.append(row.club);
            m_ranks = clubNameRanks(clubs, m_names);
        }
        if (m_ranks[a] != m_ranks[b])
            return m_ranks[a] < m_ranks[b];
        return m_rows[a].club < m_rows[b].club;
    }

private:
    const std::vector<StandingsRow>& m_rows;
    const ClubNames& m_names;
    mutable std::vector<quint32> m_ranks; // by the rows' index
};

class Ranking {
public:
    Ranking(const std::vector<StandingsRow>& rows, const MeetingGrid& meetings,
            StandingsVenue venue, const NameOrder& names)
        : m_rows(rows)
        , m_meetings(meetings)
        , m_venue(venue)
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
        for (const int home : group) {
            for (const int away : group) {
                if (home != away)
                    count(mini, home, away, m_meetings.at(home, away));
            }
        }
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
            return m_names.less(a, b);
        });
    }

    void count(std::vector<Tally>& tallies, int home, int away, const Meetings& m) const {
        if (m_venue != StandingsVenue::Away)
            add(tallies[home], m.homePoints, m.homeGoals, m.awayGoals);
        if (m_venue != StandingsVenue::Home)
            add(tallies[away], m.awayPoints, m.awayGoals, m.homeGoals);
    }

    static void add(Tally& tally, int points, int scored, int conceded) {
        tally.points += points;
        tally.goalsFor += scored;
        tally.goalsAgainst += conceded;
    }

    const std::vector<StandingsRow>& m_rows;
    const MeetingGrid& m_meetings;
    StandingsVenue m_venue;
    const NameOrder& m_names;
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

// A season's table counted matchday after matchday: each club indexed and each played match
// read once, however many tables are asked for on the way.
class TableCount {
public:
    TableCount(const std::vector<SeasonMatch>& matches, StandingsVenue venue, int pointsPerWin,
               const ClubNames& names)
        : m_venue(venue)
        , m_pointsPerWin(pointsPerWin)
        , m_names(m_rows, names) {
        QHash<QString, int> indexOf;
        const auto clubIndex = [&](const QString& club) {
            auto slot = indexOf.constFind(club);
            if (slot == indexOf.constEnd()) {
                slot = indexOf.insert(club, static_cast<int>(m_rows.size()));
                m_rows.push_back({club});
            }
            return *slot;
        };
        for (const SeasonMatch& match : matches) {
            const int home = clubIndex(match.home);
            const int away = clubIndex(match.away);
            if (match.played())
                m_waiting.push_back(
                    {match.matchday, {home, away, *match.homeGoals, *match.awayGoals}});
        }
        std::stable_sort(m_waiting.begin(), m_waiting.end(),
                         [](const Dated& a, const Dated& b) { return a.matchday < b.matchday; });
        m_meetings = MeetingGrid(m_rows.size());
    }

    // Adds the matches up to this matchday not counted yet.
    void countUpTo(int matchday) {
        for (; m_next < m_waiting.size() && m_waiting[m_next].matchday <= matchday; ++m_next) {
            const Result& result = m_waiting[m_next].result;
            if (m_venue != StandingsVenue::Away)
                addToRow(m_rows[result.home], result.homeGoals, result.awayGoals, m_pointsPerWin);
            if (m_venue != StandingsVenue::Home)
                addToRow(m_rows[result.away], result.awayGoals, result.homeGoals, m_pointsPerWin);
            m_meetings.add(result, m_pointsPerWin);
        }
    }

    // The table of the matches counted so far, best first.
    std::vector<StandingsRow> ranked() const {
        const std::vector<int> order = Ranking(m_rows, m_meetings, m_venue, m_names).order();
        std::vector<StandingsRow> table;
        table.reserve(m_rows.size());
        for (int club : order) {
            table.push_back(m_rows[club]);
            table.back().position = static_cast<int>(table.size());
        }
        return table;
    }

private:
    struct Dated {
        int matchday;
        Result result;
    };

    StandingsVenue m_venue;
    int m_pointsPerWin;
    std::vector<StandingsRow> m_rows; // in the order the clubs first appear
    std::vector<Dated> m_waiting;     // the played matches by matchday
    std::size_t m_next = 0;           // the first of them not counted yet
    MeetingGrid m_meetings{0};        // of the matches counted
    NameOrder m_names;
};

int pointsPerWinOf(const StandingsOptions& options) {
    return options.pointsPerWin > 0 ? options.pointsPerWin : seasonPointsPerWin(options.season);
}

} // namespace

int seasonPointsPerWin(int season) {
    return season <= lastTwoPointSeason ? 2 : 3;
}

std::vector<StandingsRow> standings(const std::vector<SeasonMatch>& matches,
                                    const StandingsOptions& options, const ClubNames& names) {
    TableCount count(matches, options.venue, pointsPerWinOf(options), names);
    count.countUpTo(options.lastMatchday > 0 ? options.lastMatchday
                                             : std::numeric_limits<int>::max());
    return count.ranked();
}

std::vector<std::vector<StandingsRow>> standingsAfterEach(const std::vector<SeasonMatch>& matches,
                                                          const std::vector<int>& matchdays,
                                                          const StandingsOptions& options,
                                                          const ClubNames& names) {
    TableCount count(matches, options.venue, pointsPerWinOf(options), names);
    std::vector<std::vector<StandingsRow>> tables;
    tables.reserve(matchdays.size());
    for (const int matchday : matchdays) {
        count.countUpTo(matchday);
        tables.push_back(count.ranked());
    }
    return tables;
}
