// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ResultCount.h"

#include <QStringList>

class Value;

// The six totals of a club's season, counted match by match. A match with a Null goal value
// counts as played only: it is neither won, drawn nor lost and adds no goals.
class SeasonTotals {
public:
    // One match of the club, at home or away, with the home (`casa`) and away (`fuera`) goals.
    void addMatch(bool atHome, const Value& casa, const Value& fuera);

    int played() const { return m_played; }
    int won() const { return m_results.won(); }
    int drawn() const { return m_results.drawn(); }
    int lost() const { return m_results.lost(); }
    int goalsFor() const { return m_results.goalsFor(); }
    int goalsAgainst() const { return m_results.goalsAgainst(); }

    // The lines of the totals list: a label, a tab and the total, one line per total.
    QStringList lines() const;

private:
    int m_played = 0;
    ResultCount m_results;
};
