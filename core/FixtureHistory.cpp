// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FixtureHistory.h"

#include <algorithm>

// Tallies the meetings of a fixture one at a time and turns the tally into display texts. Each
// result lengthens the runs it continues and ends the ones it breaks; ending a run saves its
// length if it is the longest so far. Meetings must be added in time order, because a run is
// simply a count of consecutive calls.
int FixtureHistory::groupOfRow(int row) {
    if (row < 1 || row > rowsPerGroup * groupCount)
        return -1;
    // Row 25 gives 24 / 25 = 0, row 26 gives 25 / 25 = 1 and row 100 gives 99 / 25 = 3.
    return (row - 1) / rowsPerGroup;
}

int FixtureHistory::percent(int count, int total) {
    if (total == 0)
        return 0;
    // 1 of 3 is 33.33 and gives 33, so three such shares add up to 99, not 100. Multiplying by a
    // double also keeps a large count from overflowing an int.
    return static_cast<int>(count * 100.0 / total);
}

void FixtureHistory::addMeeting(int homeGoals, int awayGoals) {
    if (homeGoals > awayGoals) {
        ++m_homeWins;
        // Each branch either grows or ends all five result runs. One left out would carry its old
        // length past a meeting that should have broken it.
        grow(HomeWins);
        grow(AwayWithoutWin);
        end(Draws);
        end(AwayWins);
        end(HomeWithoutWin);
    } else if (homeGoals == awayGoals) {
        ++m_draws;
        grow(Draws);
        grow(HomeWithoutWin);
        grow(AwayWithoutWin);
        end(HomeWins);
        end(AwayWins);
    } else {
        ++m_awayWins;
        grow(AwayWins);
        grow(HomeWithoutWin);
        end(HomeWins);
        end(Draws);
        end(AwayWithoutWin);
    }
    m_homeGoals += homeGoals;
    m_awayGoals += awayGoals;
    if (homeGoals > 0) {
        grow(HomeScoring);
        end(HomeNotScoring);
    } else {
        grow(HomeNotScoring);
        end(HomeScoring);
    }
    if (awayGoals > 0) {
        grow(AwayScoring);
        end(AwayNotScoring);
    } else {
        grow(AwayNotScoring);
        end(AwayScoring);
    }
}

void FixtureHistory::end(Run run) {
    // The length is saved before it is cleared. Ending a run that is already at 0 changes nothing,
    // so addMeeting need not ask whether one was going on.
    m_best[run] = std::max(m_best[run], m_current[run]);
    m_current[run] = 0;
}

int FixtureHistory::bestRun(Run run) const {
    // With a saved best of 2 and 4 wins still going on, this gives 4; m_best alone would miss a
    // run that no meeting has ended.
    return std::max(m_best[run], m_current[run]);
}

FixtureHistory::Summary FixtureHistory::summary(const QString& homeName,
                                                const QString& awayName) const {
    const int total = played();
    const auto share = [total](int count) {
        // 7 of 20 meetings shows as "7 - 35 %".
        return QString::number(count) + QStringLiteral(" - ") +
               QString::number(percent(count, total)) + QStringLiteral(" %");
    };
    const QString blank = QStringLiteral(" ");
    Summary rows;
    rows.labels = {
        QStringLiteral("Jugados "),
        QStringLiteral("Ganados ") + homeName,
        QStringLiteral("Empates             "),
        QStringLiteral("Ganados ") + awayName,
        QStringLiteral("Goles de  ") + homeName,
        QStringLiteral("Goles de  ") + awayName,
        blank,
        QStringLiteral("Mejores Rachas"),
        blank,
        QStringLiteral("Victoria de ") + homeName,
        QStringLiteral("Empates     "),
        QStringLiteral("Victoria de ") + awayName,
        QStringLiteral("Sin Vict de ") + homeName,
        QStringLiteral("Sin Vict de ") + awayName,
        QStringLiteral("Marcando ") + homeName,
        QStringLiteral("Sin Marcar ") + homeName,
        QStringLiteral("Marcando ") + awayName,
        QStringLiteral("Sin Marcar ") + awayName,
    };
    rows.values = {
        QString::number(total),
        share(m_homeWins),
        share(m_draws),
        share(m_awayWins),
        QString::number(m_homeGoals),
        QString::number(m_awayGoals),
        blank,
        blank,
        blank,
    };
    // The nine values above fill the rows down to the blank under the runs' heading. The nine runs
    // follow in the enum's order, so a change to the enum must be matched in the last nine labels.
    for (int run = 0; run < RunCount; ++run)
        rows.values.append(QString::number(bestRun(static_cast<Run>(run))));
    return rows;
}
