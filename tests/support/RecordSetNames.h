// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

class LeagueQueries;
class RecordSet;

// One of the seven record sets by its name ("Equipos", "RsPartidos", ...), for tables of cases;
// the test stops when there is no record set of that name.
RecordSet& recordSetNamed(LeagueQueries& queries, QStringView name);
