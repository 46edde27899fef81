// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small league of results with a known final table, written in both layouts that
// `pelotrix-db results` reads. Three seasons of four clubs, a double round robin each:
//   1995 (two points a win): Alba and Bosque level, Alba first by the matches between them
//     despite the worse goal difference; Duna and Cumbre level with those matches level,
//     Duna above by goal difference despite fewer goals.
//   1996 (three points): Estela and Cumbre level, one win each between them, Estela above by
//     the goal difference of those two matches. Duna is gone (went down in 1995), Estela new.
//   1997 (three points): Duna, Estela and Bosque level; the table of their six matches
//     orders them Duna, Estela, Bosque, whatever the overall goal difference says. Duna is
//     back; Cumbre gone (went down in 1996).
// 1996 gives no matchday numbers, and Bosque - Cumbre of its matchday 2 is played after
// matchday 4, so the derived matchdays must bring it back.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <vector>

namespace ResultsFixture {

struct Match {
    int season; // the year it ends
    int matchday;
    const char* home;
    const char* away;
    int homeGoals;
    int awayGoals;
};

struct Row {
    const char* club;
    int position;
    int points;
    int goalsFor;
    int goalsAgainst;
    const char* incidencia; // "" for Null
};

struct AllTimeRow {
    const char* club;
    int points;
    int goalsFor;
    int goalsAgainst;
    int seasons;
};

inline const std::vector<Match>& matches() {
    static const std::vector<Match> list = {
        {1995, 1, "Alba", "Bosque", 1, 0},   {1995, 1, "Cumbre", "Duna", 2, 2},
        {1995, 2, "Bosque", "Cumbre", 5, 0}, {1995, 2, "Duna", "Alba", 0, 1},
        {1995, 3, "Alba", "Cumbre", 1, 1},   {1995, 3, "Bosque", "Duna", 4, 0},
        {1995, 4, "Bosque", "Alba", 1, 1},   {1995, 4, "Duna", "Cumbre", 0, 0},
        {1995, 5, "Cumbre", "Alba", 0, 2},   {1995, 5, "Duna", "Bosque", 0, 3},
        {1995, 6, "Alba", "Duna", 1, 1},     {1995, 6, "Cumbre", "Bosque", 1, 3},

        {1996, 1, "Alba", "Bosque", 2, 0},   {1996, 1, "Cumbre", "Estela", 1, 0},
        {1996, 2, "Bosque", "Cumbre", 1, 1}, {1996, 2, "Estela", "Alba", 0, 0},
        {1996, 3, "Alba", "Cumbre", 3, 0},   {1996, 3, "Bosque", "Estela", 2, 1},
        {1996, 4, "Bosque", "Alba", 1, 1},   {1996, 4, "Estela", "Cumbre", 2, 0},
        {1996, 5, "Cumbre", "Alba", 0, 0},   {1996, 5, "Estela", "Bosque", 1, 1},
        {1996, 6, "Alba", "Estela", 1, 1},   {1996, 6, "Cumbre", "Bosque", 0, 0},

        {1997, 1, "Alba", "Bosque", 0, 1},   {1997, 1, "Duna", "Estela", 2, 0},
        {1997, 2, "Bosque", "Duna", 0, 0},   {1997, 2, "Estela", "Alba", 1, 1},
        {1997, 3, "Alba", "Duna", 3, 1},     {1997, 3, "Bosque", "Estela", 1, 1},
        {1997, 4, "Bosque", "Alba", 2, 2},   {1997, 4, "Estela", "Duna", 3, 0},
        {1997, 5, "Duna", "Alba", 0, 4},     {1997, 5, "Estela", "Bosque", 0, 0},
        {1997, 6, "Alba", "Estela", 1, 1},   {1997, 6, "Duna", "Bosque", 1, 0},
    };
    return list;
}

// Keys in name order.
inline const QStringList& clubs() {
    static const QStringList names = {"Alba", "Bosque", "Cumbre", "Duna", "Estela"};
    return names;
}

// The final tables, worked out by hand from the matches above.
inline const std::vector<std::pair<QString, std::vector<Row>>>& tables() {
    static const std::vector<std::pair<QString, std::vector<Row>>> known = {
        {"1995",
         {{"Alba", 1, 9, 7, 3, "C"},
          {"Bosque", 2, 9, 16, 3, ""},
          {"Duna", 3, 3, 3, 11, "D"},
          {"Cumbre", 4, 3, 4, 13, ""}}},
        {"1996",
         {{"Alba", 1, 10, 7, 2, "C"},
          {"Bosque", 2, 7, 5, 6, ""},
          {"Estela", 3, 6, 5, 5, ""},
          {"Cumbre", 4, 6, 2, 6, "D"}}},
        {"1997",
         {{"Alba", 1, 9, 11, 6, "C"},
          {"Duna", 2, 7, 4, 10, ""},
          {"Estela", 3, 7, 6, 5, ""},
          {"Bosque", 4, 7, 4, 4, ""}}},
    };
    return known;
}

inline const std::vector<AllTimeRow>& allTime() {
    static const std::vector<AllTimeRow> known = {
        {"Alba", 28, 25, 11, 3}, {"Bosque", 23, 25, 13, 3}, {"Estela", 13, 11, 10, 2},
        {"Duna", 10, 7, 21, 2},  {"Cumbre", 9, 6, 19, 2},
    };
    return known;
}

// Sundays from September on; 1996's Bosque - Cumbre of matchday 2 on the Wednesday after
// matchday 4.
inline QDate playedOn(const Match& match) {
    const QDate first(match.season - 1, 9, 4);
    if (match.season == 1996 && match.matchday == 2 && QByteArray(match.home) == "Bosque")
        return first.addDays(7 * 3 + 3);
    return first.addDays(7 * (match.matchday - 1));
}

// Date, Season, home, visitor, hgoal, vgoal, tier, round; no round in 1996. Also a
// second-division match and a season the program does not offer, both to be left out.
inline QByteArray seasonsLayout() {
    QByteArray csv = "Date,Season,home,visitor,FT,hgoal,vgoal,tier,round\n";
    for (const Match& m : matches()) {
        csv += QStringLiteral("%1,%2,%3,%4,%5-%6,%5,%6,1,%7\n")
                   .arg(playedOn(m).toString(Qt::ISODate))
                   .arg(m.season - 1)
                   .arg(QString::fromUtf8(m.home), QString::fromUtf8(m.away))
                   .arg(m.homeGoals)
                   .arg(m.awayGoals)
                   .arg(m.season == 1996 ? QString() : QString::number(m.matchday))
                   .toUtf8();
    }
    csv += "1995-09-10,1995,Fresno,Gavia,1-0,1,0,2,1\n";
    csv += "2003-09-07,2003,Alba,Bosque,2-1,2,1,1,1\n";
    return csv;
}

// Div, Date (day/month/year: two digits for 1995 and 1996, four for 1997), HomeTeam,
// AwayTeam, FTHG, FTAG; no matchday at all, so every season's matchdays come from the dates.
// Second-division rows among them, to be left out.
inline QByteArray divisionsLayout() {
    QByteArray csv = "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG,FTR\r\n";
    for (const Match& m : matches()) {
        const QString format = m.season == 1997 ? "dd/MM/yyyy" : "dd/MM/yy";
        csv += QStringLiteral("SP1,%1,%2,%3,%4,%5,X\r\n")
                   .arg(playedOn(m).toString(format), QString::fromUtf8(m.home),
                        QString::fromUtf8(m.away))
                   .arg(m.homeGoals)
                   .arg(m.awayGoals)
                   .toUtf8();
        if (m.matchday == 1)
            csv += "SP2,10/09/95,Fresno,Gavia,3,3,D\r\n";
    }
    return csv;
}

} // namespace ResultsFixture
