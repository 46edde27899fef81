// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SeasonRanges.h"

// Both ends belong to a range, and where ranges overlap the earlier one in the table wins.
int valueForSeason(std::span<const SeasonRange> ranges, QStringView season, int otherwise) {
    for (const SeasonRange& range : ranges) {
        if (season.compare(range.first) >= 0 && season.compare(range.last) <= 0)
            return range.value;
    }
    return otherwise;
}
