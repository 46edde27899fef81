#pragma once

#include <QString>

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

} // namespace StandingsRows
