// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ResultsGrid.h"

#include "core/ClubOrder.h"

#include <algorithm>

ResultsGrid::ResultsGrid(const std::vector<SeasonMatch>& matches, const ClubNames& names) {
    QStringList keys;
    for (const SeasonMatch& match : matches)
        keys << match.home << match.away;
    m_clubs = clubsInNameOrder(keys, names);
    QHash<QString, int> indexOf;
    for (int i = 0; i < m_clubs.size(); ++i)
        indexOf.insert(m_clubs[i], i);
    const auto size = static_cast<size_t>(m_clubs.size());
    m_cells.resize(size * size);
    for (const SeasonMatch& match : matches)
        m_cells[indexOf.value(match.home) * size + indexOf.value(match.away)].push_back(match);
    for (auto& cell : m_cells)
        std::stable_sort(cell.begin(), cell.end(), [](const SeasonMatch& a, const SeasonMatch& b) {
            return a.matchday < b.matchday;
        });
}

const std::vector<SeasonMatch>& ResultsGrid::cell(int home, int away) const {
    return m_cells[static_cast<size_t>(home) * m_clubs.size() + away];
}

QString ResultsGrid::scoreText(const SeasonMatch& match) {
    if (!match.played())
        return QStringLiteral("-");
    return QStringLiteral("%1-%2").arg(*match.homeGoals).arg(*match.awayGoals);
}
