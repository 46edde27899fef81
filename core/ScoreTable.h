// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ResultCount.h"

#include <QString>
#include <array>

class Condition;
class RecordSet;

// Results counted by score: 13 x 13 cells of the goals of one side (row, 0 to 12) by the goals
// of the other (column), with the won, drawn and lost matches and the goal sums seen from the
// row side. A score outside 0 to 12 has no cell but counts in the totals.
class ScoreTable {
public:
    static constexpr int size = 13;

    void addMatch(int scored, int conceded);

    int cell(int row, int column) const;
    // A cell as a column list shows it: the count, or two blanks when there is none.
    QString cellText(int row, int column) const;

    int won() const { return m_results.won(); }
    int drawn() const { return m_results.drawn(); }
    int lost() const { return m_results.lost(); }
    int matches() const { return won() + drawn() + lost(); }
    int goalsFor() const { return m_results.goalsFor(); }
    int goalsAgainst() const { return m_results.goalsAgainst(); }

private:
    std::array<std::array<int, size>, size> m_cells{};
    ResultCount m_results;
};

// The matches of RsPartidos that the filter finds, seen from the club with this key: at home
// it scored `casa`, away `fuera`; a match against itself counts from both sides. A match
// without a score (`casa` or `fuera` Null) is left out.
ScoreTable countClubResults(RecordSet& RsPartidos, const Condition& filter, int key);
// The matches the filter finds as home goals by away goals; Null scores left out.
ScoreTable countLeagueResults(RecordSet& RsPartidos, const Condition& filter);
