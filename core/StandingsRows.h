// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <vector>

class RecordSet;
class Value;

// How the rows of `temporad` show in the two panels of the standings tab.
namespace StandingsRows {

// The season table's incidence item: the incidence text of a non-empty code (Null counts as
// empty), else three blanks.
QString seasonIncidence(const Value& code);

// The club panel's second item: the incidence text of a non-empty code, else the position.
QString clubIncidence(const Value& code, const Value& puesto);

// The column group (0, 1 or 2) of the club panel for the row counted n from 0: rows 1-36 go
// to the first, 37-62 to the second, 63-88 to the third; -1 for a row that is not shown.
int clubGroup(int n);

// One row of a season's table, as its six lists show it.
struct SeasonRow {
    QString puesto;
    QString equipo;
    QString puntos;
    QString gf;
    QString gc;
    QString incidence; // seasonIncidence()
};
// The rows of RsTemporad for the season, in the record set's order.
std::vector<SeasonRow> seasonTable(RecordSet& RsTemporad, const QString& season);
// The season's champion: the club of the row with position 1, else of the best position (the
// first of equals); rows without a position (clubs of the second division, which sort first)
// never are. Empty when no row has a position.
QString champion(const std::vector<SeasonRow>& table);

// One season of a club, as the club panel shows it.
struct ClubRow {
    QString season;
    QString incidence; // clubIncidence()
};
using ClubGroups = std::array<std::vector<ClubRow>, 3>;
// The rows of RsTemporad for the club, in the record set's order, each in its clubGroup().
ClubGroups clubSeasons(RecordSet& RsTemporad, const QString& club);

} // namespace StandingsRows
