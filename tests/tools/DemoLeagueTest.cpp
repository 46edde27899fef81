// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pelotrix-db/DemoLeague.h"

#include "core/Standings.h"
#include "data/LeagueDatabase.h"
#include "data/LeagueReader.h"
#include "data/LeagueSchema.h"
#include "tools/pelotrix-db/DemoFolder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <set>

namespace {

// The league's formats: clubs a season, matchdays of the double round robin, and the extra
// matchdays of 1987's second phase in groups of six.
int clubsIn(int year) {
    // The first bound that fits decides, so each bound is the last year of its size: 1987 gives
    // 18, 1988 gives 20, and 1998 falls through to the final 20.
    return year <= 1934   ? 10
           : year <= 1941 ? 12
           : year <= 1950 ? 14
           : year <= 1971 ? 16
           : year <= 1987 ? 18
           : year <= 1995 ? 20
           : year <= 1997 ? 22
                          : 20;
}

// One row of `partidos` with its key taken apart; the clubs are the numbers of `equipos`, not
// names.
struct Match {
    QString season;
    int day;
    int home;
    int away;
    int homeGoals;
    int awayGoals;
};

// What one club's results add up to, worked out from the matches to be held against the stored
// tables.
struct Totals {
    int points = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;
};

// The years 1929 to 2003 without 1937 to 1939, 75 - 3 = 72 of them, as texts because the tables'
// season cells are compared as texts. Neighbours in the list can be years apart: 1940 follows
// 1936.
QStringList seasons() {
    QStringList list;
    for (int year = 1929; year <= 2003; ++year) {
        if (year < 1937 || year > 1939)
            list.append(QString::number(year));
    }
    return list;
}

// Sorted by name, so that the lists of two folders can be compared directly; hidden files are
// included, so a stray one shows as a difference.
QStringList folderFiles(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

// Checks one generated league from several sides. initTestCase() fills the shared members once:
// the tables, the club names, the decoded matches and two written folders. The tests then only
// read them, so they do not depend on each other's order.
class DemoLeagueTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before the other slots. The tables go into m_database first because
    // table() looks them up there.
    void initTestCase() {
        for (const Table& table : m_league.tables())
            m_database.addTable(table);
        const Table& equipos = table("equipos");
        for (int r = 0; r < equipos.rowCount(); ++r)
            m_clubName[static_cast<int>(equipos.at(r, 0).toNumber())] = equipos.at(r, 1).toText();
        const Table& partidos = table("partidos");
        for (int r = 0; r < partidos.rowCount(); ++r) {
            // The key is cut by position: 4 characters of season, 2 of matchday, 3 for the home
            // club and 3 for the away club. "197103007 12" is season 1971, day 3, club 7 at home
            // to club 12; trimming removes the blanks, and toInt() reads leading zeros as decimal.
            const QString key = partidos.at(r, 0).toText();
            m_matches.push_back({key.left(4), key.mid(4, 2).toInt(),
                                 key.mid(6, 3).trimmed().toInt(), key.mid(9, 3).trimmed().toInt(),
                                 static_cast<int>(partidos.at(r, 1).toNumber()),
                                 static_cast<int>(partidos.at(r, 2).toNumber())});
        }
        QVERIFY(m_first.isValid() && m_second.isValid());
        // An empty text means the folder was written; otherwise the comparison prints the text
        // returned.
        QCOMPARE(writeDemoFolder(m_first.path()), QString());
        QCOMPARE(writeDemoFolder(m_second.path()), QString());
    }

    void everySeasonIsADoubleRoundRobin() {
        QCOMPARE(seasons().size(), 72);
        // The pointers stay good because m_matches does not grow after initTestCase().
        std::map<QString, std::vector<const Match*>> bySeason;
        for (const Match& m : m_matches)
            bySeason[m.season].push_back(&m);
        QCOMPARE(bySeason.size(), size_t(72));
        for (const QString& season : seasons()) {
            const int n = clubsIn(season.toInt());
            // Each club meets the n - 1 others twice, one match a day: 18 clubs need 34 matchdays,
            // and the second phase of 1987 adds 10 to make 44.
            const int firstPhase = 2 * (n - 1);
            const bool secondPhase = season == "1987";
            std::set<std::pair<int, int>> fixtures;
            std::map<int, std::set<int>> playedOn; // matchday -> clubs
            std::set<int> clubs;
            std::map<int, std::set<int>> rivalsLate; // second phase: club -> rivals
            for (const Match* m : bySeason[season]) {
                QVERIFY2(m->home != m->away, qPrintable(season));
                // insert() reports false for a club already in the day's set, so a club playing
                // twice on one matchday fails here.
                QVERIFY2(playedOn[m->day].insert(m->home).second &&
                             playedOn[m->day].insert(m->away).second,
                         qPrintable(QStringLiteral("%1 day %2").arg(season).arg(m->day)));
                if (m->day <= firstPhase) {
                    // The pair is ordered, so the return match is a new fixture while a repeated
                    // one fails. With no repeats, n clubs and n * (n - 1) fixtures together mean
                    // that every club has hosted every other.
                    QVERIFY(fixtures.insert({m->home, m->away}).second);
                    clubs.insert(m->home);
                    clubs.insert(m->away);
                } else {
                    // Rivals are noted both ways, which the group check below relies on.
                    rivalsLate[m->home].insert(m->away);
                    rivalsLate[m->away].insert(m->home);
                }
            }
            QCOMPARE(int(clubs.size()), n);
            QCOMPARE(int(fixtures.size()), n * (n - 1));
            QCOMPARE(int(playedOn.size()), firstPhase + (secondPhase ? 10 : 0));
            for (const auto& [day, played] : playedOn)
                QCOMPARE(int(played.size()), n);
            // The second phase: groups of six, each club meeting its five group rivals twice.
            QCOMPARE(rivalsLate.size(), secondPhase ? size_t(n) : size_t(0));
            for (const auto& [club, rivals] : rivalsLate) {
                QCOMPARE(int(rivals.size()), 5);
                // A club and its rivals must form the same set as each rival and its own rivals,
                // which makes the groups closed. As rivals are noted both ways, the lookup finds
                // an existing entry and adds none to the map being walked.
                for (int rival : rivals) {
                    std::set<int> group = rivalsLate[rival];
                    group.insert(rival);
                    std::set<int> own = rivals;
                    own.insert(club);
                    QCOMPARE(group, own);
                }
            }
            // The final table holds exactly the clubs that played.
            std::set<int> placed;
            // Rows with position 0 belong to clubs without a place that season, which play no
            // match in it.
            for (const Row& row : rows(season)) {
                if (row.position > 0)
                    placed.insert(row.club);
            }
            QCOMPARE(placed, clubs);
        }
    }

    // Recomputes each season from its results in two steps: first the points and goals of every
    // placed row, then the order of the rows by the standings() rule.
    void finalTablesAgreeWithResults() {
        for (const QString& season : seasons()) {
            // A win is worth 2 points up to 1995 and 3 from 1996 on.
            const int win = season.toInt() <= 1995 ? 2 : 3;
            std::map<int, Totals> totals;
            for (const Match& m : m_matches) {
                if (m.season != season)
                    continue;
                // Both references hold at once because inserting into a std::map does not move its
                // other elements.
                Totals& h = totals[m.home];
                Totals& a = totals[m.away];
                h.goalsFor += m.homeGoals;
                h.goalsAgainst += m.awayGoals;
                a.goalsFor += m.awayGoals;
                a.goalsAgainst += m.homeGoals;
                h.points += m.homeGoals > m.awayGoals ? win : m.homeGoals == m.awayGoals ? 1 : 0;
                a.points += m.awayGoals > m.homeGoals ? win : m.homeGoals == m.awayGoals ? 1 : 0;
            }
            std::vector<Row> table;
            for (const Row& row : rows(season)) {
                if (row.position > 0)
                    table.push_back(row);
            }
            // Once sorted, row i must have position i + 1, so a gap or a position given twice
            // fails below.
            std::sort(table.begin(), table.end(),
                      [](const Row& a, const Row& b) { return a.position < b.position; });
            // 1987's second phase ranks each group of six on its own, below the one before.
            const int block = season == "1987" ? 6 : int(table.size());
            for (int i = 0; i < int(table.size()); ++i) {
                const Row& row = table[i];
                // In 1987 the totals cover both phases, as the matches are chosen by season alone.
                const Totals& t = totals[row.club];
                const QString where = season + ' ' + m_clubName[row.club];
                QCOMPARE(row.position, i + 1);
                QVERIFY2(row.points == t.points && row.goalsFor == t.goalsFor &&
                             row.goalsAgainst == t.goalsAgainst,
                         qPrintable(where));
            }
            // The order is the league's standings rule over the season's matches; in 1987
            // each group keeps the order its clubs have in the whole season's table.
            std::vector<SeasonMatch> played;
            ClubNames names;
            for (const Match& m : m_matches) {
                if (m.season == season)
                    played.push_back({QString::number(m.home), QString::number(m.away), m.day,
                                      m.homeGoals, m.awayGoals});
            }
            // standings() takes clubs as texts, so the numbers go in as decimal texts and come
            // back through toInt(); the names are passed beside them under the same texts.
            for (auto it = m_clubName.cbegin(); it != m_clubName.cend(); ++it)
                names.insert(QString::number(it.key()), it.value());
            // Only the season is set; the other options keep their defaults.
            StandingsOptions options;
            options.season = season.toInt();
            std::vector<int> ruled;
            for (const StandingsRow& row : standings(played, options, names))
                ruled.push_back(row.club.toInt());
            for (int first = 0; first < int(table.size()); first += block) {
                std::set<int> group;
                std::vector<int> written;
                for (int i = first; i < first + block; ++i) {
                    group.insert(table[i].club);
                    written.push_back(table[i].club);
                }
                std::vector<int> expected;
                // Keeping just the group's clubs preserves their relative order: from 5, 9, 2 and
                // the group {2, 5} comes 5, 2, which the written block must match.
                for (int club : ruled) {
                    if (group.count(club))
                        expected.push_back(club);
                }
                QVERIFY2(written == expected, qPrintable(season));
            }
        }
    }

    // A row without a position marks a club that must have a placed row in the season that follows
    // in seasons(). The last season has no follower, so its rows are not checked.
    void promotedClubsPlayTheNextSeason() {
        const QStringList all = seasons();
        int promoted = 0;
        for (int s = 0; s + 1 < all.size(); ++s) {
            QSet<int> next;
            for (const Row& row : rows(all[s + 1])) {
                if (row.position > 0)
                    next.insert(row.club);
            }
            for (const Row& row : rows(all[s])) {
                if (row.position == 0) {
                    QVERIFY2(next.contains(row.club), qPrintable(all[s]));
                    ++promoted;
                }
            }
        }
        // Keeps the test from passing when hardly any rows lack a position, as the loop would then
        // have checked next to nothing.
        QVERIFY(promoted > 100);
    }

    // Sums the goal rows of each side and compares the sums with the scores, in both directions:
    // each score must be reached, and no sum may be left over.
    void goalRowsAddUpToScores() {
        // Every club plays once a matchday, so season, matchday and club name one side.
        QHash<QString, int> scored;
        const Table& jugador = table("jugador");
        for (int r = 0; r < jugador.rowCount(); ++r) {
            const int gol = static_cast<int>(jugador.at(r, 4).toNumber());
            QVERIFY(gol > 0);
            // The key for club 7 on day 3 of 1971 is "197103 7". The matchday cell must therefore
            // be a two-digit text, as the match side pads its number to two digits to meet it.
            scored[jugador.at(r, 0).toText() + jugador.at(r, 1).toText() + ' ' +
                   jugador.at(r, 2).toText()] += gol;
        }
        int sides = 0;
        for (const Match& m : m_matches) {
            const QString day = m.season + QString::number(m.day).rightJustified(2, '0') + ' ';
            // value() gives 0 for a side without goal rows, which is right for a side that did not
            // score, and adds no entry that would upset the count at the end.
            QCOMPARE(scored.value(day + QString::number(m.home)), m.homeGoals);
            QCOMPARE(scored.value(day + QString::number(m.away)), m.awayGoals);
            // Each comparison adds 1 for a side that scored: a 2-0 adds one, a 1-1 adds two, a 0-0
            // none.
            sides += (m.homeGoals > 0) + (m.awayGoals > 0);
        }
        QCOMPARE(int(scored.size()), sides); // no goal row outside a match
    }

    // Looks every scorer up in the squad of that club and season, and checks the squads' sizes on
    // the way.
    void scorersAreInTheirClubsSquads() {
        QHash<QString, int> squadSize;
        QSet<QString> squads;
        const Table& jugadore = table("jugadore");
        for (int r = 0; r < jugadore.rowCount(); ++r) {
            const QString clubSeason =
                jugadore.at(r, 1).toText() + ' ' + jugadore.at(r, 2).toText();
            // The size counts rows while the set holds names, so a player listed twice would raise
            // the size but not the set.
            ++squadSize[clubSeason];
            squads.insert(clubSeason + ' ' + jugadore.at(r, 0).toText());
        }
        for (auto it = squadSize.cbegin(); it != squadSize.cend(); ++it)
            QVERIFY2(it.value() >= 18 && it.value() <= 28, qPrintable(it.key()));
        const Table& jugador = table("jugador");
        for (int r = 0; r < jugador.rowCount(); ++r) {
            // `jugador` gives the club as a number and `jugadore` as a name, so the number is
            // translated before the keys can meet.
            const QString key = jugador.at(r, 0).toText() + ' ' +
                                m_clubName[static_cast<int>(jugador.at(r, 2).toNumber())] + ' ' +
                                jugador.at(r, 3).toText();
            QVERIFY2(squads.contains(key), qPrintable(key));
        }
        // One squad is expected for each placed row of `temporad`; rows without a position have
        // none.
        QCOMPARE(int(squadSize.size()), int(table("temporad").rowCount() - unplacedRows()));
    }

    // Adds up the placed rows of all seasons by club name and expects `tempotot` to hold the same
    // sums.
    void allTimeTableAgreesWithFinalTables() {
        std::map<QString, std::array<int, 4>> totals; // points, gf, gc, seasons
        for (const QString& season : seasons()) {
            for (const Row& row : rows(season)) {
                // Such a row would otherwise count as one more season for the club.
                if (row.position == 0)
                    continue;
                // A club's first lookup creates four zeros, so the sums need no other start.
                auto& t = totals[m_clubName[row.club]];
                t[0] += row.points;
                t[1] += row.goalsFor;
                t[2] += row.goalsAgainst;
                t[3] += 1;
            }
        }
        const Table& tempotot = table("tempotot");
        QCOMPARE(size_t(tempotot.rowCount()), totals.size());
        for (int r = 0; r < tempotot.rowCount(); ++r) {
            const QString club = tempotot.at(r, 1).toText();
            // The rows must be stored in order of rank, as row r has to hold rank r + 1.
            QCOMPARE(int(tempotot.at(r, 0).toNumber()), r + 1);
            const std::array<int, 4> row = {
                int(tempotot.at(r, 2).toNumber()), int(tempotot.at(r, 3).toNumber()),
                int(tempotot.at(r, 4).toNumber()), int(tempotot.at(r, 5).toNumber())};
            QCOMPARE(row, totals[club]);
            // Points may stay equal from one row to the next but not rise.
            if (r > 0)
                QVERIFY(tempotot.at(r - 1, 2).toNumber() >= row[0]);
        }
    }

    // Guards the extremes in the generated data: if a change to the generator lost one of them,
    // tests or views built on it would no longer meet that case.
    void holdsTheCasesTheViewsMustHandle() {
        const Table& jugador = table("jugador");
        QHash<QString, int> goalRows;
        QHash<int, QSet<QString>> clubScorers;
        QHash<QString, QSet<QString>> seasonScorers;
        QHash<QString, QSet<int>> clubsScoredFor; // player and season -> clubs
        for (int r = 0; r < jugador.rowCount(); ++r) {
            const QString name = jugador.at(r, 3).toText();
            const int club = int(jugador.at(r, 2).toNumber());
            ++goalRows[name];
            clubScorers[club].insert(name);
            seasonScorers[jugador.at(r, 0).toText() + QString::number(club)].insert(name);
            clubsScoredFor[name + ' ' + jugador.at(r, 0).toText()].insert(club);
        }
        // Gives the largest size in a hash, with the caller saying how a value is measured; an
        // empty hash gives 0 and so fails the limits below.
        const auto most = [](const auto& hash, auto size) {
            int best = 0;
            for (const auto& value : hash)
                best = std::max(best, int(size(value)));
            return best;
        };
        QVERIFY(most(goalRows, [](int n) { return n; }) > 148);
        QVERIFY(most(clubScorers, [](const QSet<QString>& s) { return s.size(); }) > 300);
        QVERIFY(most(seasonScorers, [](const QSet<QString>& s) { return s.size(); }) > 20);
        QVERIFY(most(clubsScoredFor, [](const QSet<int>& s) { return s.size(); }) >= 2);

        QHash<int, int> seasonsOf;
        std::map<std::pair<int, int>, int> meetings;
        bool zeros = false, blanks = false;
        // Ordering the two numbers puts both home and away matches of a pair under one key: 7 at
        // 12 and 12 at 7 count as two meetings of {7, 12}.
        for (const Match& m : m_matches)
            ++meetings[{std::min(m.home, m.away), std::max(m.home, m.away)}];
        const Table& partidos = table("partidos");
        // Goes back to the raw keys because the numbers in m_matches no longer show how they were
        // padded. Character 6 is the first of the home club's three.
        for (int r = 0; r < partidos.rowCount(); ++r) {
            const QString key = partidos.at(r, 0).toText();
            zeros |= key.mid(6, 1) == "0";
            blanks |= key.mid(6, 1) == " ";
        }
        QVERIFY(zeros && blanks);
        int pairsOver100 = 0;
        for (const auto& [pair, count] : meetings)
            pairsOver100 += count > 100;
        QVERIFY(pairsOver100 > 0);
        for (const QString& season : seasons()) {
            // Adds 1 for a placed row and 0 for one without a position, so this counts seasons
            // played.
            for (const Row& row : rows(season))
                seasonsOf[row.club] += row.position > 0;
        }
        // Two groups are wanted: clubs with more than 62 seasons, and clubs with 37 to 62.
        QVERIFY(std::count_if(seasonsOf.cbegin(), seasonsOf.cend(), [](int n) { return n > 62; }) >
                0);
        QVERIFY(std::count_if(seasonsOf.cbegin(), seasonsOf.cend(),
                              [](int n) { return n > 36 && n <= 62; }) > 0);

        bool quotedClub = false;
        for (const QString& name : m_clubName)
            quotedClub |= name.contains('\'') && name.contains(QChar(0xF3)); // ó
        QVERIFY(quotedClub);
        bool quotedPlayer = false;
        // The two encodings differ as soon as a name has a character outside ASCII: "é" is one
        // byte in Latin-1 and two in UTF-8.
        for (auto it = goalRows.cbegin(); it != goalRows.cend(); ++it)
            quotedPlayer |= it.key().contains('\'') && it.key().toLatin1() != it.key().toUtf8();
        QVERIFY(quotedPlayer);

        // Two players of one name: seasons further apart than any career.
        QHash<QString, QList<int>> squadYears;
        const Table& jugadore = table("jugadore");
        for (int r = 0; r < jugadore.rowCount(); ++r)
            squadYears[jugadore.at(r, 0).toText()].append(jugadore.at(r, 1).toText().toInt());
        bool namesake = false;
        for (QList<int>& years : squadYears) {
            // With the years in order it is enough to look at neighbours: 1950, 1951, 1980 has a
            // gap of 29 and counts as two players.
            std::sort(years.begin(), years.end());
            for (int i = 1; i < years.size(); ++i)
                namesake |= years[i] - years[i - 1] > 20;
        }
        QVERIFY(namesake);
    }

    // Pictures are found by file name alone: a club's name with .bmp, a stadium's with .jpg and a
    // player's with .jpg. Some crests and stadiums must be missing, so that the case without a
    // picture occurs too.
    void picturesAreNamedAfterTheirSubjects() {
        const QStringList files = folderFiles(m_first.path());
        QVERIFY(files.contains("futbol.mdb"));
        QVERIFY(files.contains(QStringLiteral("Unión D'Orza.bmp")));
        int missingCrests = 0;
        for (const QString& name : m_clubName)
            missingCrests += !files.contains(name + ".bmp");
        // At least one crest is missing, but fewer than a quarter of them.
        QVERIFY(missingCrests > 0 && missingCrests < m_clubName.size() / 4);
        int stadiums = 0;
        const Table& equipos = table("equipos");
        for (int r = 0; r < equipos.rowCount(); ++r)
            stadiums += files.contains(equipos.at(r, 3).toText() + ".jpg");
        QVERIFY(stadiums > m_clubName.size() / 2 && stadiums < m_clubName.size());

        int photos = 0, wide = 0;
        for (const DemoPhoto& photo : m_league.photos()) {
            const QImage image(QDir(m_first.path()).filePath(photo.player + ".jpg"));
            QVERIFY2(!image.isNull(), qPrintable(photo.player));
            ++photos;
            // At 15 twips a pixel the limit of 3135 is 209 pixels: a photo 210 wide gives 3150 and
            // counts, one of 209 does not.
            wide += image.width() * 15 > 3135; // twips at 96 dpi
        }
        // Both kinds are required, photos over the limit and photos within it.
        QVERIFY(photos >= 24 && wide > 0 && wide < photos);
        QVERIFY(
            !QImage(QDir(m_first.path()).filePath(QStringLiteral("Unión D'Orza.bmp"))).isNull());
    }

    // The two folders come from separate calls, so anything that varies between calls, such as a
    // time or an unseeded random number, would show as a difference.
    void twoRunsGiveTheSameBytes() {
        const QStringList files = folderFiles(m_first.path());
        // With equal name lists, going through the first folder's files covers the second's as
        // well.
        QCOMPARE(folderFiles(m_second.path()), files);
        for (const QString& name : files) {
            QFile a(QDir(m_first.path()).filePath(name));
            QFile b(QDir(m_second.path()).filePath(name));
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            QVERIFY2(a.readAll() == b.readAll(), qPrintable(name));
        }
    }

    // Reads the written file back through the reader and the schema check. Tables are compared by
    // name and row count, not cell by cell.
    void fileReadsBackAsGenerated() {
        const ReadResult result = readLeagueFile(QDir(m_first.path()).filePath("futbol.mdb"));
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(schemaProblem(result.database), QString());
        for (const Table& generated : m_league.tables()) {
            const Table* read = result.database.table(generated.name());
            QVERIFY(read);
            QCOMPARE(read->rowCount(), generated.rowCount());
        }
        QVERIFY(table("partidos").rowCount() > 18000 && table("partidos").rowCount() < 20000);
    }

    void scaleMultipliesGoalAndSquadRows() {
        const DemoLeague scaled(3);
        // Tables are paired by index, so both leagues must list them in the same order.
        for (int t = 0; t < int(scaled.tables().size()); ++t) {
            const QString name = scaled.tables()[t].name();
            const int factor = name == "jugador" || name == "jugadore" ? 3 : 1;
            QCOMPARE(scaled.tables()[t].rowCount(), m_league.tables()[t].rowCount() * factor);
        }
    }

private:
    // A row of `temporad` in numbers, with the club's name turned back into its number.
    struct Row {
        int club;
        int position; // 0 for a row without one
        int points;
        int goalsFor;
        int goalsAgainst;
    };

    // The lookup's result is used unchecked, so the name must be that of a table added in
    // initTestCase().
    const Table& table(const char* name) const {
        return *m_database.table(QString::fromLatin1(name));
    }

    // Gives the season's rows in stored order, including those without a position; callers filter
    // and sort as they need.
    std::vector<Row> rows(const QString& season) const {
        std::vector<Row> result;
        const Table& temporad = table("temporad");
        for (int r = 0; r < temporad.rowCount(); ++r) {
            if (temporad.at(r, 0).toText() != season)
                continue;
            // key() searches the map by value and returns 0 for a name it does not hold, so club
            // names must be unique to lead back to the right number.
            result.push_back({m_clubName.key(temporad.at(r, 1).toText()),
                              int(temporad.at(r, 2).toNumber()), int(temporad.at(r, 3).toNumber()),
                              int(temporad.at(r, 4).toNumber()),
                              int(temporad.at(r, 5).toNumber())});
        }
        return result;
    }

    // Counts over all seasons, by the Null itself rather than by the 0 it becomes in rows().
    int unplacedRows() const {
        const Table& temporad = table("temporad");
        int count = 0;
        for (int r = 0; r < temporad.rowCount(); ++r)
            count += temporad.at(r, 2).isNull();
        return count;
    }

    const DemoLeague m_league;
    LeagueDatabase m_database;
    // Club number to name; rows() also searches it the other way.
    QMap<int, QString> m_clubName;
    std::vector<Match> m_matches;
    // Each holds the output of one writeDemoFolder() call and is removed with the test object;
    // most checks read the first, and the second is there for comparison.
    QTemporaryDir m_first;
    QTemporaryDir m_second;
};

QTEST_MAIN(DemoLeagueTest)
#include "DemoLeagueTest.moc"
