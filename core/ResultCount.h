// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Won, drawn and lost matches and the goals for and against, seen from one side.
class ResultCount {
public:
    void add(int scored, int conceded);

    int won() const { return m_won; }
    int drawn() const { return m_drawn; }
    int lost() const { return m_lost; }
    int goalsFor() const { return m_goalsFor; }
    int goalsAgainst() const { return m_goalsAgainst; }

private:
    int m_won = 0;
    int m_drawn = 0;
    int m_lost = 0;
    int m_goalsFor = 0;
    int m_goalsAgainst = 0;
};
