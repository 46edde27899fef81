// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FixtureMeetings.h"

#include "core/GoalText.h"
#include "core/MatchKey.h"
#include "data/LeagueConditions.h"
#include "data/RecordSet.h"

// Walks the fixture's matches in the record set's order, lists each as a row of texts and hands
// the scored ones to the history. The history's runs depend on that order, so the record set has
// to give the matches from oldest to newest.
FixtureMeetings fixtureMeetings(RecordSet& RsPartidos, int homeKey, int awayKey) {
    FixtureMeetings meetings;
    const int partido = RsPartidos.column(u"partido");
    const int casa = RsPartidos.column(u"casa");
    const int fuera = RsPartidos.column(u"fuera");
    const Condition rows = LeagueConditions::matchesOfFixture(homeKey, awayKey);
    for (bool found = RsPartidos.findFirst(rows); found; found = RsPartidos.findNext(rows)) {
        const QString key = RsPartidos.at(partido).toText();
        const Value& home = RsPartidos.at(casa);
        const Value& away = RsPartidos.at(fuera);
        meetings.rows.push_back(
            {key.left(4), MatchKey::matchday(key), GoalText::plain(home), GoalText::plain(away)});
        // Both goals must be numbers, or a missing score would have to be counted as some result.
        // The row is already listed by now, so rows can hold more meetings than history.played()
        // tells.
        if (home.isNumber() && away.isNumber())
            meetings.history.addMeeting(static_cast<int>(home.toNumber()),
                                        static_cast<int>(away.toNumber()));
    }
    return meetings;
}
