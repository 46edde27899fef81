// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The tally of every meeting of one home club with one away club, in time order: wins of
// each side, draws, goals, and the nine best runs.
class FixtureHistory {
public:
    // The runs, in the order the summary lists them.
    enum Run {
        HomeWins,
        Draws,
        AwayWins,
        HomeWithoutWin,
        AwayWithoutWin,
        HomeScoring,
        HomeNotScoring,
        AwayScoring,
        AwayNotScoring,
        RunCount
    };

    // The four column groups of the listing, 25 meetings each; later meetings only count.
    static constexpr int rowsPerGroup = 25;
    static constexpr int groupCount = 4;
    // The group (0 to 3) of the meeting numbered `row` from 1; -1 when it is not listed.
    static int groupOfRow(int row);

    // The whole part of count * 100 / total, truncated; 0 when there is no total.
    static int percent(int count, int total);

    void addMeeting(int homeGoals, int awayGoals);

    int played() const { return m_homeWins + m_draws + m_awayWins; }
    int homeWins() const { return m_homeWins; }
    int draws() const { return m_draws; }
    int awayWins() const { return m_awayWins; }
    int homeGoals() const { return m_homeGoals; }
    int awayGoals() const { return m_awayGoals; }
    // The longest run of each kind, a run still going on at the last meeting included.
    int bestRun(Run run) const;

    // The eighteen summary rows: labels and values side by side.
    struct Summary {
        QStringList labels;
        QStringList values;
    };
    Summary summary(const QString& homeName, const QString& awayName) const;

private:
    void grow(Run run) { ++m_current[run]; }
    void end(Run run);

    int m_homeWins = 0;
    int m_draws = 0;
    int m_awayWins = 0;
    int m_homeGoals = 0;
    int m_awayGoals = 0;
    std::array<int, RunCount> m_current{};
    std::array<int, RunCount> m_best{};
};
