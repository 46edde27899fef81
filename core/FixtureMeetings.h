// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FixtureHistory.h"

#include <QString>
#include <vector>

class RecordSet;

// Every meeting of a home club with an away club, as the tab "Historia de un Partido" lists
// them, in the record set's order, with their tally.
struct FixtureMeetings {
    struct Row {
        QString season;
        QString matchday; // as stored, "05"
        QString homeGoals;
        QString awayGoals;
    };

    std::vector<Row> rows;
    // A meeting without its score is listed but counts nowhere.
    FixtureHistory history;
};

// The matches of RsPartidos of the fixture, by the two clubs' keys.
FixtureMeetings fixtureMeetings(RecordSet& RsPartidos, int homeKey, int awayKey);
