// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ScorerColumns.h"

namespace ScorerColumns {

// Whole division: row 36 gives pair 0, row 37 pair 1, row 148 gives -1.
int pairOfRow(int row) {
    return row >= 0 && row < listedRows ? row / rowsPerPair : -1;
}

} // namespace ScorerColumns
