// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/HostileLeague.h"

#include "tests/support/LeagueFixture.h"

#include <vector>

namespace {

// Club keys equipos has no row for.
constexpr int unknownClub = 999;
constexpr int centuryRows = 100;

} // namespace

// The literal with the control characters is split after \x01 because a hex escape takes in every
// hex digit that follows, and the "b" of "bell" is one.
QStringList hostileNames() {
    return {
        QStringLiteral("O'Brien \"Club\""),
        QStringLiteral("*"),
        QStringLiteral("?"),
        QStringLiteral("%"),
        QStringLiteral("100% * ?"),
        QStringLiteral("A/B"),
        QStringLiteral("C\\D"),
        QStringLiteral(".."),
        QStringLiteral("../x"),
        QString(255, QLatin1Char('L')),
        QStringLiteral("Tab\tand\x01"
                       "bell\x07"),
        QStringLiteral("⚽ Fútbol ☃ Ωmega"),
        QStringLiteral("[a-z]_%'--"),
    };
}

QString clubOutsideTheFolder(const QString& fileBaseName) {
    return QStringLiteral("../") + fileBaseName;
}

QString centuryClub() {
    return QStringLiteral("Centenario");
}

// Adds the rows in an order that matters only for the club keys, which follow the list of names.
// The fixture must still have all its tables and fields, since every add method used here needs
// them.
void fillHostileLeague(LeagueFixture& fixture, const QString& outsideClub) {
    QStringList clubs = hostileNames();
    clubs.append(outsideClub);
    clubs.append(centuryClub());
    clubs.append(QString()); // an empty name
    const QStringList seasons = {QStringLiteral("1929"), QStringLiteral("1930")};
    // Keys start at 1: the 13 hostile names take 1 to 13, the outside club 14, the century club 15
    // and the empty name 16.
    for (int key = 1; key <= clubs.size(); ++key) {
        const QString& name = clubs[key - 1];
        fixture.addClub(key, name, name, name);
        fixture.addAllTimeRow(key, name, 3 * key, key, key + 1, 2);
        fixture.addSquadRow(name, QStringLiteral("1929"), name);
        fixture.addGoal(QStringLiteral("1929"), QStringLiteral("01"), key, name, 1);
        for (const QString& season : seasons)
            fixture.addStanding(season, name, key, 2 * key, key, key, QStringLiteral("C"));
    }
    // Round of matches in 1929, with scores outside 0 to 12 and Nulls among them.
    const std::vector<Cell> goals = {0, 13, -1, 255, 99, nullptr, 12, 3};
    int matchday = 1;
    // Every club meets every other at home and away, which makes 16 * 15 = 240 matches in 1929.
    for (int home = 1; home <= clubs.size(); ++home) {
        for (int away = 1; away <= clubs.size(); ++away) {
            if (home == away)
                continue;
            // The two indexes differ so that the scores mix: home 1 and away 2 take goals[3] and
            // goals[2], which are 255 and -1.
            fixture.addMatch(LeagueFixture::matchKey(QStringLiteral("1929"), matchday, home, away),
                             goals[(home + away) % goals.size()],
                             goals[(home * away) % goals.size()]);
            // Runs from 1 to 30 and then starts again at 1, whatever clubs are playing.
            matchday = matchday % 30 + 1;
        }
        // Each club also has one match in 1930 against a key that equipos lacks.
        fixture.addMatch(LeagueFixture::matchKey(QStringLiteral("1930"), 1, home, unknownClub), 2,
                         1);
    }
    // The seasons run from 1940 to 2003 and then repeat, so rows 64 to 99 give 1940 to 1975 a
    // second standing. These come on top of the club's rows for 1929 and 1930.
    for (int row = 0; row < centuryRows; ++row)
        fixture.addStanding(QString::number(1940 + row % 64), centuryClub(), row % 20 + 1, row, row,
                            row);
    // A standing whose team is not among the names added above, then goals for an unknown club key
    // and for a player with an empty name.
    fixture.addStanding(QStringLiteral("1930"), QStringLiteral("Nadie Sabe"), 21, 0, 0, 0);
    fixture.addGoal(QStringLiteral("1929"), QStringLiteral("02"), unknownClub,
                    QStringLiteral("Fantasma"), 2);
    fixture.addGoal(QStringLiteral("1929"), QStringLiteral("03"), 1, QString(), 1);
    // A row of Nulls in every table.
    fixture.addClub(nullptr, nullptr, nullptr, nullptr);
    fixture.addMatch(nullptr, nullptr, nullptr);
    fixture.addStanding(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    fixture.addGoal(nullptr, nullptr, nullptr, nullptr, nullptr);
    fixture.addSquadRow(nullptr, nullptr, nullptr);
    fixture.addAllTimeRow(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}
