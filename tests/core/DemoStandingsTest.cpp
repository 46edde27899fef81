// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LeagueSeasons.h"
#include "core/SeasonMatches.h"
#include "core/StoredStandings.h"
#include "data/LeagueQueries.h"
#include "tools/pelotrix-db/DemoLeague.h"

#include <QTest>
#include <algorithm>

// The demo league's stored final tables against the tables its matches give.
class DemoStandingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lastMatchdayEqualsStoredTable();
};

void DemoStandingsTest::lastMatchdayEqualsStoredTable() {
    const DemoLeague league;
    LeagueDatabase database;
    for (const Table& table : league.tables())
        database.addTable(table);
    LeagueQueries queries(database);
    const ClubNames names = clubNames(queries.Equipos);
    int compared = 0;
    QStringList differing;
    for (const QString& season : leagueSeasons()) {
        const std::vector<SeasonMatch> matches = seasonMatches(queries.RsPartidos, season);
        if (!resultsComplete(matches))
            continue;
        ++compared;
        const auto table = standings(matches, {season.toInt()}, names);
        const auto checks =
            checkStoredPositions(table, names, storedPositions(queries.RsTemporad, season), true);
        if (std::any_of(checks.begin(), checks.end(),
                        [](const PositionCheck& check) { return check.differs; }))
            differing.append(season);
    }
    QCOMPARE(compared, leagueSeasons().size());
    // 1987 ends in three groups of six, each ranked within its group's places: there the
    // whole season's table is not the final order.
    QCOMPARE(differing, QStringList{"1987"});
}

QTEST_GUILESS_MAIN(DemoStandingsTest)
#include "DemoStandingsTest.moc"
