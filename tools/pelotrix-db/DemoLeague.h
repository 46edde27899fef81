// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Table.h"

#include <QColor>
#include <QString>
#include <vector>

struct DemoClub {
    QString nombre;
    QString estadio; // empty when the club has none
    QColor colour;
    QColor trim;
    bool crest = false;        // a crest picture is drawn
    bool stadiumPhoto = false; // a stadium photo is drawn
};

struct DemoPhoto {
    QString player;
    bool wide = false; // wider than the player view's photo area
};

// The invented league history 1929 to 2003: clubs, every match of every season in the
// league's formats of the time, final tables, goal rows, squads and the all-time table.
// The same on every run. scale > 1 repeats the goal and squad rows that many times under
// numbered player names, for load tests (the goal rows then add up to scale times the score).
class DemoLeague {
public:
    explicit DemoLeague(int scale = 1);

    // equipos, partidos, temporad, jugador, jugadore, tempotot.
    const std::vector<Table>& tables() const { return m_tables; }
    const std::vector<DemoClub>& clubs() const { return m_clubs; }
    const std::vector<DemoPhoto>& photos() const { return m_photos; }

private:
    std::vector<Table> m_tables;
    std::vector<DemoClub> m_clubs;
    std::vector<DemoPhoto> m_photos;
};
