// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ClubTrajectory.h"

#include "core/LeagueSeasons.h"
#include "data/LeagueConditions.h"
#include "data/RecordSet.h"

#include <QHash>

// Gathers the club's standings in a hash by season, then goes through leagueSeasons() to build the
// result, so its order does not depend on the order of the rows. If a season has two rows with a
// position, the later one replaces the earlier.
std::vector<TrajectorySeason> clubTrajectory(RecordSet& RsTemporad, const QString& club) {
    QHash<QString, TrajectorySeason> placed;
    const Condition condition = LeagueConditions::standingsOfClub(club);
    for (bool found = RsTemporad.findFirst(condition); found;
         found = RsTemporad.findNext(condition)) {
        const Value puesto = RsTemporad.field(u"puesto");
        // Such a row is passed over whole, points and goals too, so its season becomes a gap.
        if (!puesto.isNumber())
            continue;
        const QString season = RsTemporad.field(u"temporada").toText();
        placed.insert(season, {season, static_cast<int>(puesto.toNumber()),
                               static_cast<int>(RsTemporad.field(u"puntos").toNumber()),
                               static_cast<int>(RsTemporad.field(u"gf").toNumber()),
                               static_cast<int>(RsTemporad.field(u"gc").toNumber())});
    }
    std::vector<TrajectorySeason> seasons;
    for (const QString& season : leagueSeasons()) {
        // The fallback carries the season's label, so that a gap can still be named on the chart.
        TrajectorySeason outside;
        outside.season = season;
        seasons.push_back(placed.value(season, outside));
    }
    return seasons;
}
