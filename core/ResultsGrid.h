// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SeasonMatch.h"

#include <QString>
#include <QStringList>
#include <vector>

// A season's results as a grid: the same clubs down (at home) and across (away), in Spanish
// order of their names; each cell the matches of that home club against that away club, in
// matchday order (more than one in a season played in phases, none on the diagonal).
class ResultsGrid {
public:
    ResultsGrid(const std::vector<SeasonMatch>& matches, const ClubNames& names);

    // The club keys of the rows and of the columns.
    const QStringList& clubs() const { return m_clubs; }
    const std::vector<SeasonMatch>& cell(int home, int away) const;

    // A match's score as a cell shows it, "2-1"; "-" for a score not known.
    static QString scoreText(const SeasonMatch& match);
    // The scores of a cell's matches, "2-1 / 0-0", as the grid shows them; empty for none.
    QString cellText(int home, int away) const;
    // The texts of the cells that hold more than one match, each once, row by row: what a
    // season played in phases shows beyond single scores.
    QStringList multiMatchTexts() const;

private:
    QStringList m_clubs;
    std::vector<std::vector<SeasonMatch>> m_cells; // row by row
};
