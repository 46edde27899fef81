// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <vector>

class Condition;
class RecordSet;

struct Scorer {
    QString name;
    int goals = 0;
};

// The goal totals of every scorer of a walk of goal rows, however many there are. Names are
// told apart exactly (case and accents count); scorers stand in the order of their first
// goal row.
class ScorerTally {
public:
    // Counts the rows of RsJugador that the condition finds, in the record set's order.
    static ScorerTally ofGoalRows(RecordSet& RsJugador, const Condition& rows);
    // Counts every row of RsJugador, in the record set's order.
    static ScorerTally ofEveryRow(RecordSet& RsJugador);

    // A row without a name is not counted.
    void add(const QString& name, int goals);
    int size() const { return static_cast<int>(m_scorers.size()); }

    // Highest total first; equal totals keep the order of the first goal rows.
    std::vector<Scorer> ranked() const;

private:
    // Counts the rows that `step` makes current in turn: step(true) the first, step(false)
    // each next, false once there is none.
    template <typename Step> static ScorerTally ofWalk(RecordSet& RsJugador, Step step);

    // The scorer's place in m_scorers, made on a first goal; -1 for a row without a name.
    int slotOf(const QString& name);

    std::vector<Scorer> m_scorers;
    QHash<QString, int> m_indexOfName;
};
