// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ScoreTable.h"

#include "core/MatchKey.h"
#include "data/RecordSet.h"

#include <functional>

namespace {

// Counts the matches of a record set by score. Both count functions go through walkScores, which
// moves the current row of RsPartidos and hands each scored row to a lambda; the lambda chooses
// which side's goals come first and calls addMatch(). That updates the totals for each match but a
// cell only when both goals fit the table, so the cells can add up to less than matches().
bool inTable(int goals) {
    return goals >= 0 && goals < ScoreTable::size;
}

// Walks the rows the filter finds and hands each scored one to `count` as home and away goals.
void walkScores(RecordSet& RsPartidos, const Condition& filter,
                const std::function<void(const Value& partido, int casa, int fuera)>& count) {
    const int partido = RsPartidos.column(u"partido");
    const int home = RsPartidos.column(u"casa");
    const int away = RsPartidos.column(u"fuera");
    for (bool found = RsPartidos.findFirst(filter); found; found = RsPartidos.findNext(filter)) {
        const Value& casa = RsPartidos.at(home);
        const Value& fuera = RsPartidos.at(away);
        if (casa.isNull() || fuera.isNull())
            continue;
        count(RsPartidos.at(partido), static_cast<int>(casa.toNumber()),
              static_cast<int>(fuera.toNumber()));
    }
}

} // namespace

void ScoreTable::addMatch(int scored, int conceded) {
    m_results.add(scored, conceded);
    // A 13-0 adds a win and 13 goals above but no cell, as the last index is 12.
    if (inTable(scored) && inTable(conceded))
        ++m_cells[scored][conceded];
}

// A row or column outside the table gives 0 instead of reading past the array.
int ScoreTable::cell(int row, int column) const {
    return inTable(row) && inTable(column) ? m_cells[row][column] : 0;
}

QString ScoreTable::cellText(int row, int column) const {
    const int count = cell(row, column);
    return count == 0 ? QStringLiteral("  ") : QString::number(count);
}

ScoreTable countClubResults(RecordSet& RsPartidos, const Condition& filter, int key) {
    ScoreTable table;
    walkScores(RsPartidos, filter, [&](const Value& partido, int casa, int fuera) {
        const QString keyText = partido.toText();
        if (MatchKey::homeKey(keyText) == key)
            table.addMatch(casa, fuera);
        // The goals are swapped for the away side: `casa` 3 and `fuera` 1 give it 1 scored and 3
        // conceded, a loss.
        if (MatchKey::awayKey(keyText) == key)
            table.addMatch(fuera, casa);
    });
    return table;
}

ScoreTable countLeagueResults(RecordSet& RsPartidos, const Condition& filter) {
    ScoreTable table;
    walkScores(RsPartidos, filter,
               [&](const Value&, int casa, int fuera) { table.addMatch(casa, fuera); });
    return table;
}
