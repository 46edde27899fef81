#include "core/SeasonTotals.h"

#include "data/Value.h"

void SeasonTotals::addMatch(bool atHome, const Value& casa, const Value& fuera) {
    ++m_played;
    if (casa.isNull() || fuera.isNull())
        return;
    const int home = static_cast<int>(casa.toNumber());
    const int away = static_cast<int>(fuera.toNumber());
    const int scored = atHome ? home : away;
    const int conceded = atHome ? away : home;
    if (scored > conceded)
        ++m_won;
    else if (scored == conceded)
        ++m_drawn;
    else
        ++m_lost;
    m_goalsFor += scored;
    m_goalsAgainst += conceded;
}

QStringList SeasonTotals::lines() const {
    const auto line = [](const char* label, int total) {
        return QString::fromUtf8(label) + u'\t' + QString::number(total);
    };
    return {
        line("Partidos Jugados   : ", m_played),   line("Partidos Ganados   : ", m_won),
        line("Partidos Empatados : ", m_drawn),    line("Partidos Perdidos  : ", m_lost),
        line("Goles Marcados     : ", m_goalsFor), line("Goles Encajados    : ", m_goalsAgainst),
    };
}
