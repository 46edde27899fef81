// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/StandingsRows.h"

#include "core/Lookups.h"
#include "data/LeagueConditions.h"
#include "data/RecordSet.h"
#include "data/Value.h"

namespace StandingsRows {

namespace {

// Turns rows of `temporad` into plain text rows, either a season's table or a club's seasons split
// into column groups. Both readers look up their columns first and then step through the matches
// with findFirst and findNext, reading the row the last find stopped on. The champion is picked
// from a finished season table without going back to the record set.
constexpr int firstGroupRows = 36;
constexpr int laterGroupRows = 26;
constexpr int groups = 3;

} // namespace

QString seasonIncidence(const Value& code) {
    const QString text = code.toText();
    return text.isEmpty() ? QStringLiteral("   ") : Incidencia(text);
}

QString clubIncidence(const Value& code, const Value& puesto) {
    const QString text = code.toText();
    return text.isEmpty() ? puesto.toText() : Incidencia(text);
}

int clubGroup(int n) {
    // Without this test a negative n would pass the next one and land in group 0.
    if (n < 0)
        return -1;
    if (n < firstGroupRows)
        return 0;
    // Counted from 0, row 36 gives 1 + 0 / 26 = 1 and row 62 gives 1 + 26 / 26 = 2; row 88 gives
    // 3, one past the last group.
    const int group = 1 + (n - firstGroupRows) / laterGroupRows;
    return group < groups ? group : -1;
}

std::vector<SeasonRow> seasonTable(RecordSet& RsTemporad, const QString& season) {
    std::vector<SeasonRow> table;
    const int puesto = RsTemporad.column(u"puesto");
    const int equipo = RsTemporad.column(u"equipo");
    const int puntos = RsTemporad.column(u"puntos");
    const int gf = RsTemporad.column(u"gf");
    const int gc = RsTemporad.column(u"gc");
    const int incidencia = RsTemporad.column(u"Incidencia");
    const Condition rows = LeagueConditions::standingsOfSeason(season);
    for (bool found = RsTemporad.findFirst(rows); found; found = RsTemporad.findNext(rows))
        table.push_back({RsTemporad.at(puesto).toText(), RsTemporad.at(equipo).toText(),
                         RsTemporad.at(puntos).toText(), RsTemporad.at(gf).toText(),
                         RsTemporad.at(gc).toText(), seasonIncidence(RsTemporad.at(incidencia))});
    return table;
}

ClubGroups clubSeasons(RecordSet& RsTemporad, const QString& club) {
    ClubGroups shown;
    const int temporada = RsTemporad.column(u"temporada");
    const int puesto = RsTemporad.column(u"puesto");
    const int incidencia = RsTemporad.column(u"Incidencia");
    const Condition rows = LeagueConditions::standingsOfClub(club);
    int n = 0;
    for (bool found = RsTemporad.findFirst(rows); found; found = RsTemporad.findNext(rows), ++n) {
        const int group = clubGroup(n);
        // Rows past the last group are left out, and the -1 must not reach the cast to an index.
        if (group >= 0)
            shown[static_cast<std::size_t>(group)].push_back(
                {RsTemporad.at(temporada).toText(),
                 clubIncidence(RsTemporad.at(incidencia), RsTemporad.at(puesto))});
    }
    return shown;
}

QString champion(const std::vector<SeasonRow>& table) {
    QString club;
    int best = 0;
    for (const SeasonRow& row : table) {
        bool isNumber = false;
        const int puesto = row.puesto.toInt(&isNumber);
        // A best of 0 means no position found yet. The strict comparison keeps the first of
        // equals: positions 2, 1, 1 pick the second row.
        if (isNumber && puesto >= 1 && (best == 0 || puesto < best)) {
            best = puesto;
            club = row.equipo;
        }
    }
    return club;
}

} // namespace StandingsRows
