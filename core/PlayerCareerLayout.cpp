// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PlayerCareerLayout.h"

#include <algorithm>
#include <cmath>

namespace PlayerCareerLayout {

namespace {

constexpr int summaryStart = 6900;
constexpr int summaryRiseByRow = 160;
constexpr int summaryGrowthByRow = 300;
constexpr int summaryShrinkAtEnd = 200;

} // namespace

int groupOfRow(int row) {
    // Rows beyond the last group stay in it, and a negative row falls into group 0.
    return std::clamp(row / rowsPerGroup, 0, groupCount - 1);
}

int summaryTop(int rows) {
    // The top moves up as rows are added: 3 rows give 6900 - 480 = 6420.
    return summaryStart - summaryRiseByRow * rows;
}

int summaryHeight(int rows) {
    // 3 rows give 900 - 200 = 700; no rows would give -200, so the height stops at 0.
    return std::max(0, summaryGrowthByRow * rows - summaryShrinkAtEnd);
}

PhotoSize photoSize(int width, int height) {
    // A photo that fits the width keeps its size; it is never enlarged.
    if (width <= photoAreaWidth)
        return {width, height, false};
    // Worked out in double, so the product cannot overflow an int and the fraction lasts until the
    // rounding.
    const double scaled = static_cast<double>(height) * photoAreaWidth / width;
    return {photoAreaWidth, static_cast<int>(std::lround(scaled)), true};
}

} // namespace PlayerCareerLayout
