// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

// One match as a list of results gives it.
struct MatchResult {
    int line = 0;   // where its row begins in the file, from 1
    QString season; // the season's label: the year in which it ends ("1929" for 1928-29)
    QDate date;     // invalid when the file gives none
    int round = 0;  // the file's matchday, 0 when it gives none
    QString home;
    QString away;
    int homeGoals = 0;
    int awayGoals = 0;
};
