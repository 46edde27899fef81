// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The four column pairs of a scorers listing, 37 rows each: the ranked scorer of row r
// (from 0) goes to pair r / 37, and scorers beyond the 148th are not listed.
namespace ScorerColumns {

constexpr int rowsPerPair = 37;
constexpr int pairCount = 4;
constexpr int listedRows = rowsPerPair * pairCount;

// The pair (0 to 3) of a row; -1 for a row that is not listed.
int pairOfRow(int row);

} // namespace ScorerColumns
