// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a player's goal rows go and how the season summary and the photo are sized, in
// twips inside the goals frame.
namespace PlayerCareerLayout {

// Five column groups of 37 goal rows each; the fifth takes every row from the 149th on.
constexpr int rowsPerGroup = 37;
constexpr int groupCount = 5;
// The group (0 to 4) of the goal row numbered `row` from 0.
int groupOfRow(int row);

// The season summary lists grow upwards from their start as rows are added: after k rows
// their top is 6900 - 160 k and their height 300 k - 200, never below 0.
int summaryTop(int rows);
int summaryHeight(int rows);

// The photo area is this wide; a wider photo is scaled down to it in proportion.
constexpr int photoAreaWidth = 3135;
struct PhotoSize {
    int width;
    int height;
    bool stretch; // scaled to the size above rather than shown at its own
};
PhotoSize photoSize(int width, int height);

} // namespace PlayerCareerLayout
