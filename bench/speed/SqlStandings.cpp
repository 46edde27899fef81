// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/speed/SqlStandings.h"

#include "bench/speed/SqliteLeague.h"
#include "data/Collation.h"

#include <QHash>
#include <algorithm>
#include <functional>

namespace {

// ?1 season, ?2 last matchday or 0, ?3 points per win, ?4 venue, ?5 the clubs whose matches
// between them count, as a JSON list ("[]": every club).
const char* const totals =
    "WITH m AS (SELECT CAST(substr(partido, 7, 3) AS INTEGER) AS home, "
    "CAST(substr(partido, 10, 3) AS INTEGER) AS away, "
    "CAST(substr(partido, 5, 2) AS INTEGER) AS day, casa, fuera "
    "FROM partidos WHERE substr(partido, 1, 4) = ?1), "
    "counted AS (SELECT home, away, casa, fuera FROM m WHERE casa IS NOT NULL AND fuera IS NOT "
    "NULL AND (?2 = 0 OR day <= ?2) AND (?5 = '[]' OR (home IN (SELECT value FROM json_each(?5)) "
    "AND away IN (SELECT value FROM json_each(?5))))), "
    "sides AS (SELECT home AS club, casa AS gf, fuera AS gc FROM counted WHERE ?4 <> 2 "
    "UNION ALL SELECT away, fuera, casa FROM counted WHERE ?4 <> 1), "
    "clubs AS (SELECT home AS club FROM m UNION SELECT away FROM m) "
    "SELECT clubs.club, "
    "coalesce(sum(CASE WHEN gf > gc THEN ?3 WHEN gf = gc THEN 1 ELSE 0 END), 0) AS points, "
    "coalesce(sum(gf - gc), 0), coalesce(sum(gf), 0), equipos.nombre, count(gf), "
    "coalesce(sum(gf > gc), 0), coalesce(sum(gf = gc), 0), coalesce(sum(gf < gc), 0), "
    "coalesce(sum(gc), 0) FROM clubs LEFT JOIN sides ON sides.club = clubs.club "
    "LEFT JOIN equipos ON equipos.clave = clubs.club GROUP BY clubs.club ORDER BY points DESC";

// The values are column positions in the rows of `totals`, so their order must follow its SELECT
// list: `equipos.nombre` is the fifth column and Name is 4. The columns after it take no part in
// the ranking.
enum Field { Club, Points, Difference, GoalsFor, Name };

int number(const QStringList& row, Field field) {
    return row[field].toInt();
}

using Rows = QList<QStringList>;
using Level = std::function<bool(const QStringList&, const QStringList&)>;
using Rank = std::function<void(Rows&)>;

// Calls `rank` on every run of two or more neighbours that `level` finds equal.
void splitLevel(Rows& rows, const Level& level, const Rank& rank) {
    // Each row is compared with the first of its run, so rows that `level` finds equal must
    // already stand together. Points of 9, 7, 7, 4 give one run, the two 7s; the 9 and the 4 stay
    // where they are.
    for (qsizetype start = 0; start < rows.size();) {
        qsizetype end = start + 1;
        while (end < rows.size() && level(rows[start], rows[end]))
            ++end;
        if (end - start > 1) {
            Rows run = rows.mid(start, end - start);
            rank(run);
            // `rank` may reorder its copy but must keep its size, since the whole copy is written
            // back over the run.
            std::copy(run.begin(), run.end(), rows.begin() + start);
        }
        start = end;
    }
}

class SqlRanking {
public:
    // The season sets what a win is worth, for every query of this ranking: "1995" gives 2 points,
    // "1996" gives 3.
    SqlRanking(SqliteLeague& db, const QString& season, int lastMatchday, int venue)
        : m_db(db)
        , m_season(season)
        , m_lastMatchday(lastMatchday)
        , m_venue(venue)
        , m_pointsPerWin(season.toInt() <= 1995 ? 2 : 3) {}

    // The query already sorts by points, so clubs level on points are neighbours and only the
    // order inside each run is left to settle.
    Rows table() {
        Rows rows = totalsOf(QStringLiteral("[]"));
        splitLevel(
            rows, [](const QStringList& a, const QStringList& b) { return a[Points] == b[Points]; },
            [this](Rows& level) { rankAmongThemselves(level); });
        return rows;
    }

private:
    // The values go to ?1 to ?5 by position. Matchday and venue limit the matches between level
    // clubs just as they limit the whole table.
    Rows totalsOf(const QString& clubs) {
        return m_db.table(totals, {m_season, m_lastMatchday, m_pointsPerWin, m_venue, clubs});
    }

    // Orders the group by a table of the matches between its clubs. The query still returns every
    // club of the season, with zeros where no match counts, so each club of the group finds a full
    // row in `mini`. The group's own rows keep their overall totals, which rankByOverall() needs.
    void rankAmongThemselves(Rows& group) {
        QStringList keys;
        for (const QStringList& row : group)
            keys.append(row[Club]);
        QHash<QString, QStringList> mini;
        for (const QStringList& row : totalsOf(u'[' + keys.join(u',') + u']'))
            mini.insert(row[Club], row);
        const auto points = [&](const QStringList& row) {
            return number(mini[row[Club]], Points);
        };
        const auto difference = [&](const QStringList& row) {
            return number(mini[row[Club]], Difference);
        };
        std::stable_sort(group.begin(), group.end(),
                         [&](const QStringList& a, const QStringList& b) {
                             if (points(a) != points(b))
                                 return points(a) > points(b);
                             return difference(a) > difference(b);
                         });
        // A level part smaller than the group is ranked again by its own matches. A part as large
        // as the group would repeat the same query without end, so it goes to the overall totals.
        // Four clubs on 9, 9, 6, 6 with equal differences in each pair lead to two new queries;
        // three clubs all on 3 with difference 0 lead to none.
        const qsizetype size = group.size();
        splitLevel(
            group,
            [&](const QStringList& a, const QStringList& b) {
                return points(a) == points(b) && difference(a) == difference(b);
            },
            [&](Rows& level) {
                if (level.size() < size)
                    rankAmongThemselves(level);
                else
                    rankByOverall(level);
            });
    }

    // Compares the totals of the first query, not those of the matches between the clubs. The name
    // decides only when goal difference and goals for are both equal.
    static void rankByOverall(Rows& level) {
        std::sort(level.begin(), level.end(), [](const QStringList& a, const QStringList& b) {
            if (number(a, Difference) != number(b, Difference))
                return number(a, Difference) > number(b, Difference);
            if (number(a, GoalsFor) != number(b, GoalsFor))
                return number(a, GoalsFor) > number(b, GoalsFor);
            return compareTexts(a[Name], b[Name], TextOrder::Names) < 0;
        });
    }

    SqliteLeague& m_db;
    QString m_season;
    int m_lastMatchday;
    // 0 passes both `?4 <> 2` and `?4 <> 1`, so a match counts once for each side; 1 or 2 keeps
    // one side of it.
    int m_venue;
    int m_pointsPerWin;
};

} // namespace

QList<QStringList> sqlStandings(SqliteLeague& db, const QString& season, int lastMatchday,
                                int venue) {
    return SqlRanking(db, season, lastMatchday, venue).table();
}
