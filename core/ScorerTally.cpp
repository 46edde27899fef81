// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ScorerTally.h"

#include "data/RecordSet.h"

#include <algorithm>

template <typename Step> ScorerTally ScorerTally::ofWalk(RecordSet& RsJugador, Step step) {
    ScorerTally tally;
    // Each row's scorer and goals come from the two columns in order, read position after
    // position instead of from rows all over the table. A row's scorer is one of the column's
    // distinct names, found by its number in an array; each distinct name is read and looked up
    // once.
    const DistinctInOrder& names = RsJugador.distinctInOrder(RsJugador.column(u"nombre"));
    const std::vector<Value>& goalCells = RsJugador.columnInOrder(RsJugador.column(u"gol"));
    constexpr int unseen = -2;
    std::vector<int> slotOfName(names.values.size(), unseen);
    for (bool found = step(true); found; found = step(false)) {
        const size_t position = static_cast<size_t>(RsJugador.position());
        const qint32 name = names.ofPosition[position];
        if (name < 0)
            continue; // Null: no scorer
        int& slot = slotOfName[static_cast<size_t>(name)];
        if (slot == unseen)
            slot = tally.slotOf(names.values[static_cast<size_t>(name)]->toText());
        if (slot >= 0)
            tally.m_scorers[static_cast<size_t>(slot)].goals +=
                static_cast<int>(goalCells[position].toNumber());
    }
    return tally;
}

ScorerTally ScorerTally::ofGoalRows(RecordSet& RsJugador, const Condition& rows) {
    return ofWalk(RsJugador, [&](bool first) {
        return first ? RsJugador.findFirst(rows) : RsJugador.findNext(rows);
    });
}

ScorerTally ScorerTally::ofEveryRow(RecordSet& RsJugador) {
    return ofWalk(RsJugador, [&](bool first) {
        if (first)
            RsJugador.moveFirst();
        else
            RsJugador.moveNext();
        return !RsJugador.eof();
    });
}

void ScorerTally::add(const QString& name, int goals) {
    if (const int slot = slotOf(name); slot >= 0)
        m_scorers[slot].goals += goals;
}

int ScorerTally::slotOf(const QString& name) {
    if (name.isEmpty())
        return -1;
    auto slot = m_indexOfName.constFind(name);
    if (slot == m_indexOfName.constEnd()) {
        slot = m_indexOfName.insert(name, size());
        m_scorers.push_back({name, 0});
    }
    return *slot;
}

std::vector<Scorer> ScorerTally::ranked() const {
    std::vector<Scorer> scorers = m_scorers;
    std::stable_sort(scorers.begin(), scorers.end(),
                     [](const Scorer& a, const Scorer& b) { return a.goals > b.goals; });
    return scorers;
}
