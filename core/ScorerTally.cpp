// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ScorerTally.h"

#include "data/RecordSet.h"

#include <algorithm>

ScorerTally ScorerTally::ofGoalRows(RecordSet& RsJugador, const Condition& rows) {
    ScorerTally tally;
    const int nombre = RsJugador.column(u"nombre");
    const int gol = RsJugador.column(u"gol");
    for (bool found = RsJugador.findFirst(rows); found; found = RsJugador.findNext(rows))
        tally.add(RsJugador.at(nombre).toText(), static_cast<int>(RsJugador.at(gol).toNumber()));
    return tally;
}

void ScorerTally::add(const QString& name, int goals) {
    if (name.isEmpty())
        return;
    auto slot = m_indexOfName.constFind(name);
    if (slot == m_indexOfName.constEnd()) {
        slot = m_indexOfName.insert(name, size());
        m_scorers.push_back({name, 0});
    }
    m_scorers[*slot].goals += goals;
}

std::vector<Scorer> ScorerTally::ranked() const {
    std::vector<Scorer> scorers = m_scorers;
    std::stable_sort(scorers.begin(), scorers.end(),
                     [](const Scorer& a, const Scorer& b) { return a.goals > b.goals; });
    return scorers;
}
