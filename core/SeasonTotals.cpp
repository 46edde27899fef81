// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SeasonTotals.h"

#include "data/Value.h"

// Adds up a club's matches and writes the totals as six lines. A match without a score counts as
// played and nothing more, so the played total can exceed won, drawn and lost together. For an
// away match the goals are swapped: 1-2 becomes a 2-1 win.
void SeasonTotals::addMatch(bool atHome, const Value& casa, const Value& fuera) {
    ++m_played;
    if (casa.isNull() || fuera.isNull())
        return;
    const int home = static_cast<int>(casa.toNumber());
    const int away = static_cast<int>(fuera.toNumber());
    m_results.add(atHome ? home : away, atHome ? away : home);
}

QStringList SeasonTotals::lines() const {
    // A tab parts the label from its number, so a reader of the lines can split them there.
    const auto line = [](const char* label, int total) {
        return QString::fromUtf8(label) + u'\t' + QString::number(total);
    };
    return {
        line("Partidos Jugados   : ", m_played),   line("Partidos Ganados   : ", won()),
        line("Partidos Empatados : ", drawn()),    line("Partidos Perdidos  : ", lost()),
        line("Goles Marcados     : ", goalsFor()), line("Goles Encajados    : ", goalsAgainst()),
    };
}
