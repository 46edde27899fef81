// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class RecordSet;

// A player's scoring record, as the three column lists show it: one row per squad row of
// the player (season, club, his goals in that season for every club), closed by a total
// row. The total row has no season, and a squad row without a season has no goals, so the
// seasons and goals columns may run short of the clubs column.
struct ScoringRecord {
    QStringList seasons;
    QStringList clubs;
    QStringList goals;

    static ScoringRecord of(RecordSet& RsJugadoreAnos, RecordSet& RsJugador, const QString& player);
};
