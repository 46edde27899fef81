// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ResultCount.h"

// Files one match under won, drawn or lost and adds its goals to both sums.
void ResultCount::add(int scored, int conceded) {
    if (scored > conceded)
        ++m_won;
    else if (scored == conceded)
        ++m_drawn;
    else
        ++m_lost;
    m_goalsFor += scored;
    m_goalsAgainst += conceded;
}
