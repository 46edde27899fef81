// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>
#include <span>

// One row of a table keyed by ranges of season labels.
struct SeasonRange {
    QStringView first;
    QStringView last;
    int value;
};

// The value of the first range that holds the label, compared as text; `otherwise` when none
// does.
int valueForSeason(std::span<const SeasonRange> ranges, QStringView season, int otherwise);
