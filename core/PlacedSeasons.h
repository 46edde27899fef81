// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class RecordSet;

// The seasons of RsTemporad in which the club has a position, in the record set's order: a
// row without a position (a season outside the first division) is no season the club can be
// shown in. Nothing for a name no row bears.
QStringList placedSeasons(RecordSet& RsTemporad, const QString& club);
