// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/StoredStandings.h"

#include "data/LeagueConditions.h"
#include "data/RecordSet.h"

#include <algorithm>

// Sets a computed table against the positions kept in `temporad`. The stored rows are read by
// season, the match list is tested for completeness, and the check then joins table and stored
// rows by club name, marking differences only when told that the results are complete.
std::vector<StoredPosition> storedPositions(RecordSet& RsTemporad, const QString& season) {
    std::vector<StoredPosition> rows;
    const Condition condition = LeagueConditions::standingsOfSeason(season);
    for (bool found = RsTemporad.findFirst(condition); found;
         found = RsTemporad.findNext(condition)) {
        const Value puesto = RsTemporad.field(u"puesto");
        rows.push_back({RsTemporad.field(u"equipo").toText(),
                        puesto.isNumber() ? std::optional<int>(static_cast<int>(puesto.toNumber()))
                                          : std::nullopt});
    }
    return rows;
}

bool resultsComplete(const std::vector<SeasonMatch>& matches) {
    QHash<QString, int> played;
    for (const SeasonMatch& match : matches) {
        if (!match.played())
            return false;
        ++played[match.home];
        ++played[match.away];
    }
    // An empty match list leaves no first count to read below.
    if (played.isEmpty())
        return false;
    // The counts must all be equal, so whichever one the hash yields first will do.
    const int first = *played.constBegin();
    return std::all_of(played.constBegin(), played.constEnd(),
                       [first](int count) { return count == first; });
}

std::vector<PositionCheck> checkStoredPositions(const std::vector<StandingsRow>& table,
                                                const ClubNames& names,
                                                const std::vector<StoredPosition>& stored,
                                                bool complete) {
    // If a club name is stored twice, the later row wins.
    QHash<QString, std::optional<int>> storedOf;
    for (const StoredPosition& row : stored)
        storedOf.insert(row.club, row.position);
    std::vector<PositionCheck> checks;
    checks.reserve(table.size());
    for (const StandingsRow& row : table) {
        // The table has club keys and the stored rows have names, so the key is translated first;
        // a key without a name stands for itself. A club not found gives no position, just as a
        // Null one does.
        const std::optional<int> position = storedOf.value(names.value(row.club, row.club));
        checks.push_back({row.club, row.position, position,
                          complete && position != std::optional<int>(row.position)});
    }
    return checks;
}
