// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SeasonMatch.h"
#include "core/Standings.h"

#include <QString>
#include <optional>
#include <vector>

class RecordSet;

// A club's final position as `temporad` keeps it, the club by name.
struct StoredPosition {
    QString club;
    std::optional<int> position; // none for a Null `puesto`
};

// A row of a computed table beside the stored position of its club.
struct PositionCheck {
    QString club; // the key, as in the table
    int position = 0;
    std::optional<int> storedPosition; // none when the season keeps no position for the club
    bool differs = false;
};

// The rows of RsTemporad for the season, in its order (by position).
std::vector<StoredPosition> storedPositions(RecordSet& RsTemporad, const QString& season);

// Whether the season's results are complete: it has matches, every one has a score and every
// club has played as many as every other.
bool resultsComplete(const std::vector<SeasonMatch>& matches);

// Each row of the table, in its order, with the stored position of the club of that name
// (names told apart exactly, as `temporad` writes them as `equipos` does). Only complete
// results are compared: then a row differs where the stored position is another or missing.
std::vector<PositionCheck> checkStoredPositions(const std::vector<StandingsRow>& table,
                                                const ClubNames& names,
                                                const std::vector<StoredPosition>& stored,
                                                bool complete);
