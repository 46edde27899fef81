// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <optional>

// One match of a season as plain values, free of the record sets so that the tools can build
// them from any source. Clubs are keys (any text that tells them apart, such as the `clave`
// of `equipos` in decimal); a side's goals are none when the score is not known, and such a
// match counts as not played.
struct SeasonMatch {
    QString home;
    QString away;
    int matchday = 0;
    std::optional<int> homeGoals;
    std::optional<int> awayGoals;

    bool played() const { return homeGoals.has_value() && awayGoals.has_value(); }
};

// The names of clubs by key; a club without a name is shown and ordered by its key.
using ClubNames = QHash<QString, QString>;
