// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AllTimeHalves.h"

namespace AllTimeHalves {

namespace {

constexpr int lastLeftRow = 34;
constexpr int lastShownRow = 70;

} // namespace

Half halfOfRow(int row) {
    if (row >= 1 && row <= lastLeftRow)
        return Half::Left;
    if (row > lastLeftRow && row <= lastShownRow)
        return Half::Right;
    // Reached by row 0, negative rows and rows from 71 on, so a caller must expect a row with no
    // half.
    return Half::None;
}

} // namespace AllTimeHalves
