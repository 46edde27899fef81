// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// One club's row of a season's official final table, given to replace the derived one.
struct FinalTableRow {
    int line = 0; // where it is written, from 1
    QString season;
    QString club;
    std::optional<int> position; // none for a row that is no first-division place
    int points = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;
    std::optional<QString> incidence; // none: derived as for a derived table
};
