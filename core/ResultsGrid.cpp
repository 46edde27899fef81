// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ResultsGrid.h"

#include "core/ClubOrder.h"

#include <algorithm>

// Builds a square table of a season's matches, club against club, and writes its cells as score
// text. The constructor settles the club order first, because a club's place in m_clubs is both
// its row and its column, and then copies each match into its cell. cellText() and
// multiMatchTexts() read the matches back through cell(), so they rely on the same numbering.
ResultsGrid::ResultsGrid(const std::vector<SeasonMatch>& matches, const ClubNames& names) {
    // Each club taken once as it first appears, rather than once for each of its matches.
    QHash<QString, int> indexOf;
    QStringList keys;
    for (const SeasonMatch& match : matches) {
        for (const QString* club : {&match.home, &match.away}) {
            if (!indexOf.contains(*club)) {
                // The 0 just marks the club as seen; its real place is set once the names are
                // ordered.
                indexOf.insert(*club, 0);
                keys.append(*club);
            }
        }
    }
    m_clubs = clubsInNameOrder(keys, names);
    for (int i = 0; i < m_clubs.size(); ++i)
        indexOf[m_clubs[i]] = i;
    const auto size = static_cast<size_t>(m_clubs.size());
    m_cells.resize(size * size);
    // Taken in matchday order, each cell gets its matches in that order.
    std::vector<const SeasonMatch*> byMatchday;
    byMatchday.reserve(matches.size());
    for (const SeasonMatch& match : matches)
        byMatchday.push_back(&match);
    // Stable, so matches of the same matchday keep the order they came in. Pointers are sorted,
    // which spares moving whole matches.
    std::stable_sort(
        byMatchday.begin(), byMatchday.end(),
        [](const SeasonMatch* a, const SeasonMatch* b) { return a->matchday < b->matchday; });
    // Rows lie one after another: with 20 clubs, home 3 and away 5 go to cell 3 * 20 + 5 = 65.
    for (const SeasonMatch* match : byMatchday)
        m_cells[indexOf.value(match->home) * size + indexOf.value(match->away)].push_back(*match);
}

// Both indexes must lie from 0 to clubs().size() - 1, and the reference lasts as long as the grid
// does.
const std::vector<SeasonMatch>& ResultsGrid::cell(int home, int away) const {
    return m_cells[static_cast<size_t>(home) * m_clubs.size() + away];
}

namespace {

// A single digit is appended as a character, without the temporary string that QString::number
// makes.
void appendGoals(QString& text, int goals) {
    if (goals >= 0 && goals < 10)
        text += QChar(u'0' + goals);
    else
        text += QString::number(goals);
}

void appendScore(QString& text, const SeasonMatch& match) {
    if (!match.played()) {
        text += u'-';
        return;
    }
    // Both goals hold a value here, since played() was tested above.
    appendGoals(text, *match.homeGoals);
    text += u'-';
    appendGoals(text, *match.awayGoals);
}

} // namespace

QString ResultsGrid::scoreText(const SeasonMatch& match) {
    QString text;
    appendScore(text, match);
    return text;
}

QString ResultsGrid::cellText(int home, int away) const {
    const std::vector<SeasonMatch>& matches = cell(home, away);
    QString text;
    if (matches.empty())
        return text;
    // Mostly one score of two single digits; " / " between the scores of more.
    text.reserve(6 * static_cast<qsizetype>(matches.size()));
    for (const SeasonMatch& match : matches) {
        if (!text.isEmpty())
            text += QStringLiteral(" / ");
        appendScore(text, match);
    }
    return text;
}

QStringList ResultsGrid::multiMatchTexts() const {
    QStringList texts;
    const auto size = static_cast<int>(m_clubs.size());
    for (int home = 0; home < size; ++home) {
        for (int away = 0; away < size; ++away) {
            if (cell(home, away).size() < 2)
                continue;
            const QString text = cellText(home, away);
            if (!texts.contains(text))
                texts.append(text);
        }
    }
    return texts;
}
