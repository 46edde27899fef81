// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pelotrix-db/DemoLeague.h"

#include "core/LeagueSeasons.h"
#include "core/Standings.h"
#include "tools/pelotrix-db/DemoNames.h"
#include "tools/pelotrix-db/DemoRandom.h"
#include "tools/pelotrix-db/LeagueLayout.h"
#include "tools/pelotrix-db/RoundRobin.h"

#include <QSet>
#include <algorithm>
#include <set>
#include <stdexcept>

namespace {

// Simulates a football league season by season from one fixed seed, filling the database tables on
// the way together with the club and photo lists that the pictures are drawn from. The DemoHistory
// constructor runs it all: clubs first, then the seasons in order, then the all-time table and the
// scaling. A season builds squads, plays its matches, ranks them through the core standings code,
// writes its rows and hands a changed division, rosters and strengths to the next. All draws come
// from one random sequence, so adding or reordering a draw can change whatever is generated after
// it.
constexpr quint64 demoSeed = 0x50454C4F54524958ULL;
// The clubs at indexes 0 to 2. They start in the division, their strength stays between 88 and 99,
// and the planted strikers belong to them.
constexpr int bigClubs = 3;
// Limits only the arrivals in mid-season; buildSquads aims at 26 players at most.
constexpr int maxSquad = 28;
constexpr int secondPhaseYear = 1987;
// The division of that year must be a multiple of this: 18 clubs make three groups.
constexpr int secondPhaseGroup = 6;

// The first row whose last year is not before the given year applies: 1934 gives 10 clubs and 1935
// gives 12. A year after 2003 gives 0.
int clubsIn(int year) {
    struct Format {
        int last;
        int clubs;
    };
    static const Format formats[] = {{1934, 10}, {1941, 12}, {1950, 14}, {1971, 16},
                                     {1987, 18}, {1995, 20}, {1997, 22}, {2003, 20}};
    for (const Format& format : formats) {
        if (year <= format.last)
            return format.clubs;
    }
    return 0;
}

// Works together with clubsIn: playSeason derives the number of promoted clubs from both, so a
// change here changes the promotions too.
int relegatedIn(int year, int clubs) {
    // The league grew to 20 after 1987 and to 22 after 1995, and shrank again after 1997.
    if (year == 1987 || year == 1995)
        return 1;
    if (year == 1997)
        return 4;
    return clubs <= 16 ? 2 : 3;
}

// Goals a side scores on average in a match, by era.
double goalsPerSide(int year) {
    if (year <= 1950)
        return 1.9;
    if (year <= 1971)
        return 1.6;
    return 1.3;
}

QString keyText(int key, int year) {
    // Keys below 100 are filled to three characters with zeros in odd years and with blanks in
    // even ones, as both forms occur in real files; within a season the form is one, so the
    // matches of a matchday still sort by home key.
    if (key >= 100)
        return QString::number(key);
    // Key 7 becomes "007" in 1987 and "7" after two blanks in 1988.
    return QString::number(key).rightJustified(3, year % 2 ? u'0' : u' ');
}

// Rosters, squads and free agents refer to a player by his index in m_players. Nothing is ever
// removed from that vector, so an index stays good after he retires. The name does not identify
// him, as one namesake is planted.
struct Player {
    QString name;
    double weight;  // share of his club's goals, relative to his team-mates
    int lastSeason; // index of his last season
    bool loyal;     // never leaves his club
};

// A club is known by its index in m_clubs, which is also its index in clubs, m_squads and
// m_allTime. The key is what goes into the tables instead.
struct Club {
    DemoClubName names;
    int key;
    double strength;
    // Carried from season to season, also while the club is out of the division.
    std::vector<int> roster;
    bool everPlayed = false;
};

// The matchdays, both ends included, on which a player can score for a club this season. A mover
// has one entry in each of his two clubs.
struct SquadEntry {
    int player;
    int firstDay;
    int lastDay;
};

// Sums over first division seasons only; the second division row of a promoted club is not added.
struct AllTime {
    qint64 points = 0;
    qint64 goalsFor = 0;
    qint64 goalsAgainst = 0;
    int seasons = 0;
};

// Empty text becomes a default Value, the same that stands for the missing position of a promoted
// club, and not an empty string.
Value text(const QString& text) {
    return text.isEmpty() ? Value() : Value::text(text);
}

Value number(qint64 number) {
    return Value::number(static_cast<double>(number));
}

// Good for one run: the constructor does everything, and DemoLeague then moves the three public
// vectors out.
class DemoHistory {
public:
    explicit DemoHistory(int scale);

    std::vector<Table> tables;
    std::vector<DemoClub> clubs;
    std::vector<DemoPhoto> photos;

private:
    Table& table(const char* name);
    void createClubs();
    void playSeason(int season);
    void plantPlayers(int season, int year);
    void buildSquads(int season, int days);
    void addMovers(int days);
    void playMatchday(const QString& label, int year, int day, const Matchday& pairs,
                      const std::vector<int>& order);
    void addGoalRows(const QString& label, int day, int club, int goals);
    int drawGoals(double expected);
    std::vector<StandingsRow> seasonTable(int year) const;
    std::vector<int> choosePromoted(int count, const std::vector<int>& relegated);
    void writeTable(const QString& label, int year, const std::vector<int>& order,
                    const std::vector<int>& relegated, const std::vector<int>& promoted,
                    const std::vector<StandingsRow>& finalTable, int days);
    void writeSquads(const QString& label);
    void writeAllTime();
    void scaleUp(int scale);
    int newPlayer(int season, double weight, int career, bool loyal, const QString& name = {},
                  bool photo = false);
    QString freshName();
    void leaveClub(int club, int rosterIndex);

    const QStringList m_seasons = leagueSeasons();
    DemoRandom m_random{demoSeed};
    std::vector<Club> m_clubs;
    std::vector<Player> m_players;
    // Names already given out, so that freshName does not repeat one.
    QSet<QString> m_names;
    // The clubs of the season being played; playSeason changes it only after that season's rows
    // are written.
    std::vector<int> m_division;
    // Players without a club. Those who have retired are dropped when the next squads are built.
    std::vector<int> m_freeAgents;
    std::vector<std::vector<SquadEntry>> m_squads; // by club, this season
    std::vector<AllTime> m_allTime;
    std::vector<SeasonMatch> m_seasonMatches; // this season's, clubs by index
    ClubNames m_clubNames;                    // index -> nombre
};

// The tables must exist before createClubs appends to one of them. The scaling comes last because
// it copies the finished rows.
DemoHistory::DemoHistory(int scale) {
    for (const LayoutTable& layout : leagueLayout())
        tables.emplace_back(layout.name, layout.columns());
    createClubs();
    for (int season = 0; season < m_seasons.size(); ++season)
        playSeason(season);
    writeAllTime();
    scaleUp(scale);
}

// The reference stays valid because no table is added once the constructor has created them all.
// An unknown name is a programming error and throws.
Table& DemoHistory::table(const char* name) {
    for (Table& t : tables) {
        if (t.name() == QLatin1String(name))
            return t;
    }
    throw std::logic_error("no such league table");
}

void DemoHistory::createClubs() {
    static const QColor palette[] = {
        QColor(200, 16, 46), QColor(0, 82, 155),  QColor(255, 255, 255), QColor(0, 122, 61),
        QColor(20, 20, 20),  QColor(250, 200, 0), QColor(110, 30, 120),  QColor(120, 190, 230),
        QColor(230, 110, 0), QColor(128, 0, 32),  QColor(0, 40, 90),     QColor(160, 160, 160)};
    const std::vector<DemoClubName>& names = demoClubNames();
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        Club club;
        club.names = names[i];
        // Keys below 10 and above 100 both occur, so key slices of every width are read.
        club.key = i < 45 ? i + 1 : 101 + (i - 45);
        // The big clubs start at 96, 93 and 90, well clear of the 65 that another club can reach
        // at most.
        club.strength = i < bigClubs ? 96 - 3 * i : m_random.between(25, 65);
        m_clubs.push_back(club);

        DemoClub shown;
        shown.nombre = club.names.nombre;
        shown.estadio = club.names.estadio;
        shown.colour = palette[(i * 5) % 12];
        shown.trim = palette[(i * 7 + 2) % 12];
        // The two formulas meet at index 5, where both give palette entry 1; the trim then moves
        // on to entry 2. The same happens every sixth club after that.
        if (shown.trim == shown.colour)
            shown.trim = palette[(i * 7 + 3) % 12];
        // Some pictures are left out on purpose: the views must clear a missing one.
        shown.crest = i % 8 != 5;
        shown.stadiumPhoto = !shown.estadio.isEmpty() && i % 3 != 2;
        clubs.push_back(shown);

        table("equipos").appendRow({number(club.key), Value::text(club.names.nombre),
                                    text(club.names.completo), text(club.names.estadio)});
        // The standings code knows clubs by text, so the index is written as a string here and in
        // playMatchday, and turned back with toInt() when the rows return.
        m_clubNames.insert(QString::number(i), club.names.nombre);
    }
    m_allTime.resize(m_clubs.size());
    m_squads.resize(m_clubs.size());

    for (int i = 0; i < bigClubs; ++i)
        m_division.push_back(i);
    std::vector<int> others;
    for (int i = bigClubs; i < static_cast<int>(m_clubs.size()); ++i)
        others.push_back(i);
    // The first season has ten places: the big clubs take three and seven are drawn by strength. A
    // drawn club leaves the pool, so none enters twice.
    while (static_cast<int>(m_division.size()) < clubsIn(1929)) {
        std::vector<double> weights;
        weights.reserve(others.size());
        for (int c : others)
            weights.push_back(m_clubs[c].strength);
        const int pick = m_random.weighted(weights);
        m_division.push_back(others[pick]);
        others.erase(others.begin() + pick);
    }
}

// Draws again until the name is new, so the lists must offer more combinations than the players
// needed. The optional second surname widens the choice.
QString DemoHistory::freshName() {
    const QStringList& given = demoGivenNames();
    const QStringList& surnames = demoSurnames();
    for (;;) {
        QString name =
            given[m_random.below(given.size())] + u' ' + surnames[m_random.below(surnames.size())];
        if (m_random.percent(45))
            name += u' ' + surnames[m_random.below(surnames.size())];
        if (!m_names.contains(name)) {
            m_names.insert(name);
            return name;
        }
    }
}

int DemoHistory::newPlayer(int season, double weight, int career, bool loyal, const QString& name,
                           bool photo) {
    const int index = static_cast<int>(m_players.size());
    // The first season counts, so a career of 1 ends in the season it began. A given name is used
    // as it is, without a look at m_names, which is what lets a namesake exist. It is copied
    // before the vector can grow, as it may refer to a name inside m_players.
    m_players.push_back({name.isEmpty() ? freshName() : name, weight, season + career - 1, loyal});
    // A few dozen photos, every third one wider than the photo area of the player view.
    if (photo || loyal || index % 150 == 7)
        photos.push_back({m_players.back().name, photos.size() % 3 == 1});
    return index;
}

// The erase shifts the later roster entries down, so callers that go through a whole roster walk
// it from the end.
void DemoHistory::leaveClub(int club, int rosterIndex) {
    std::vector<int>& roster = m_clubs[club].roster;
    m_freeAgents.push_back(roster[rosterIndex]);
    roster.erase(roster.begin() + rosterIndex);
}

// Must run before buildSquads, which makes the season's squads from the rosters and counts the
// planted players towards their size.
void DemoHistory::plantPlayers(int season, int year) {
    // Three one-club strikers whose careers give the long goal-row lists.
    struct Legend {
        int year;
        int club;
    };
    static const Legend legends[] = {{1945, 0}, {1962, 1}, {1984, 2}};
    for (const Legend& legend : legends) {
        // Weight 45 is about twice that of the best ordinary player, 22, and being loyal keeps him
        // from being released, cut or moved.
        if (year == legend.year)
            m_clubs[legend.club].roster.push_back(newPlayer(season, 45, 17, true));
    }
    if (year == 1985) {
        // A namesake of the league's first player, who retired long before.
        m_clubs[1].roster.push_back(newPlayer(season, 8, 8, false, m_players.front().name));
    }
    if (year == 1990) {
        const QString name = QStringLiteral("Jesús Ángel D'Ávila");
        // newPlayer does not record a name it is given, so it is entered here to keep freshName
        // from drawing it for someone else.
        m_names.insert(name);
        m_clubs[0].roster.push_back(newPlayer(season, 12, 10, false, name, true));
    }
}

// Retires players everywhere, releases some from each division club, and only then fills the
// squads. With releases and refilling in one pass, the first clubs could not sign players whom
// later clubs let go.
void DemoHistory::buildSquads(int season, int days) {
    const auto retired = [&](int player) {
        return m_players[player].lastSeason < season;
    };
    for (Club& club : m_clubs)
        std::erase_if(club.roster, retired);
    std::erase_if(m_freeAgents, retired);

    for (int club : m_division) {
        std::vector<int>& roster = m_clubs[club].roster;
        for (int i = static_cast<int>(roster.size()) - 1; i >= 0; --i) {
            // About one in six leaves. The index runs downwards because leaveClub erases from this
            // same roster.
            if (!m_players[roster[i]].loyal && m_random.percent(16))
                leaveClub(club, i);
        }
    }
    for (int club : m_division) {
        std::vector<int>& roster = m_clubs[club].roster;
        const int target = m_random.between(18, 26);
        while (static_cast<int>(roster.size()) > target) {
            const int i = m_random.below(static_cast<int>(roster.size()));
            // Drawing again is bound to end: a club has at most one loyal player, and the target
            // is never below 18.
            if (m_players[roster[i]].loyal)
                continue;
            leaveClub(club, i);
        }
        while (static_cast<int>(roster.size()) < target) {
            // Free agents bring their old weight and last season along, so a player can turn up
            // again at another club years later.
            if (!m_freeAgents.empty() && m_random.percent(40)) {
                const int i = m_random.below(static_cast<int>(m_freeAgents.size()));
                roster.push_back(m_freeAgents[i]);
                m_freeAgents.erase(m_freeAgents.begin() + i);
                continue;
            }
            // Keepers hardly score, forwards and the odd star score most.
            const int role = m_random.below(100);
            // Of a hundred newcomers about 10 get 0.05, 30 get 1, 32 get 3 and 28 get 8.
            double weight = role < 10 ? 0.05 : role < 40 ? 1 : role < 72 ? 3 : 8;
            int career = m_random.percent(30) ? m_random.between(1, 3) : m_random.between(3, 13);
            // Some 12% of the forwards, about 3 newcomers in a hundred, become stars with a higher
            // weight and a long career.
            if (weight == 8 && m_random.percent(12)) {
                weight = 22;
                career = m_random.between(9, 16);
            }
            roster.push_back(newPlayer(season, weight, career, false));
        }
        // Only the division's squads are rebuilt. Other clubs keep the entries of their last
        // season there, so m_squads must be read through the current division.
        m_squads[club].clear();
        for (int player : roster)
            m_squads[club].push_back({player, 1, days});
    }
}

void DemoHistory::addMovers(int days) {
    // A few players change club half way through the season and score for both.
    const int half = days / 2;
    // The limit on tries ends the search when too few players qualify, so there may be fewer than
    // four moves.
    for (int moves = 0, tries = 0; moves < 4 && tries < 1000; ++tries) {
        const int from = m_division[m_random.below(static_cast<int>(m_division.size()))];
        const int to = m_division[m_random.below(static_cast<int>(m_division.size()))];
        if (from == to || static_cast<int>(m_squads[to].size()) >= maxSquad)
            continue;
        std::vector<SquadEntry>& squad = m_squads[from];
        SquadEntry& entry = squad[m_random.below(static_cast<int>(squad.size()))];
        const Player& player = m_players[entry.player];
        // Rare scorers are passed over, as their move would hardly show in the goal rows. The
        // check on the days stops anyone from moving twice in a season.
        if (player.loyal || player.weight < 3 || entry.lastDay != days || entry.firstDay != 1)
            continue;
        // With 38 matchdays he plays 1 to 19 for the old club and 20 to 38 for the new one, never
        // for both on one day.
        entry.lastDay = half;
        m_squads[to].push_back({entry.player, half + 1, days});
        // The roster changes along with the squad, so that he starts the next season at his new
        // club.
        std::vector<int>& roster = m_clubs[from].roster;
        roster.erase(std::find(roster.begin(), roster.end(), entry.player));
        m_clubs[to].roster.push_back(entry.player);
        ++moves;
    }
}

// The weight of k goals is expected^k / k!. The constant factor of the Poisson formula is left
// out, as only the proportions count: an expected 2 gives 1, 2, 2, 1.33 and so on. Nine goals is
// the most a side can score.
int DemoHistory::drawGoals(double expected) {
    // Poisson weights by products alone, so no library function's rounding enters the draw.
    std::vector<double> weights;
    double w = 1;
    for (int k = 0; k <= 9; ++k) {
        weights.push_back(w);
        w = w * expected / (k + 1);
    }
    return m_random.weighted(weights);
}

// Shares a side's goals among the players present that day, so the counts of its rows add up to
// its score. A side without goals gets no row.
void DemoHistory::addGoalRows(const QString& label, int day, int club, int goals) {
    std::vector<int> players;
    std::vector<double> weights;
    for (const SquadEntry& entry : m_squads[club]) {
        if (entry.firstDay <= day && day <= entry.lastDay) {
            players.push_back(entry.player);
            weights.push_back(m_players[entry.player].weight);
        }
    }
    std::vector<std::pair<int, int>> scored; // player, goals, in the order they first scored
    for (int g = 0; g < goals; ++g) {
        // Needs at least one player present. A squad starts with 18 or more and at most four leave
        // in mid-season, so there is always someone.
        const int player = players[m_random.weighted(weights)];
        auto it = std::find_if(scored.begin(), scored.end(),
                               [&](const auto& s) { return s.first == player; });
        if (it == scored.end())
            scored.emplace_back(player, 1);
        else
            ++it->second;
    }
    const QString jorn = QString::number(day).rightJustified(2, u'0');
    for (const auto& [player, count] : scored)
        table("jugador").appendRow({Value::text(label), Value::text(jorn),
                                    number(m_clubs[club].key), Value::text(m_players[player].name),
                                    number(count)});
}

void DemoHistory::playMatchday(const QString& label, int year, int day, const Matchday& pairs,
                               const std::vector<int>& order) {
    std::vector<std::pair<int, int>> matches;
    // The pairs hold positions in `order`, not club indexes. This lets the same fixture pattern
    // serve both the whole division and the groups.
    for (const auto& [home, away] : pairs)
        matches.emplace_back(order[home], order[away]);
    // Sets the order of the rows and also that of the random draws below.
    std::sort(matches.begin(), matches.end(), [&](const auto& a, const auto& b) {
        return m_clubs[a.first].key < m_clubs[b.first].key;
    });
    const double base = goalsPerSide(year);
    for (const auto& [home, away] : matches) {
        const double share =
            m_clubs[home].strength / (m_clubs[home].strength + m_clubs[away].strength);
        // Equal clubs have a share of 0.5 and a factor of 1, so in an era of 1.3 goals the home
        // side expects 1.625 and the visitors 1.04. The factor stays between 0.4 and 1.6 however
        // unequal they are.
        const int homeGoals = drawGoals(base * 1.25 * (0.4 + 1.2 * share));
        const int awayGoals = drawGoals(base * 0.8 * (0.4 + 1.2 * (1 - share)));
        // Season, two-digit matchday, home key and away key run together: 1987, day 5, club 7
        // against club 101 gives "198705007101".
        const QString key = label + QString::number(day).rightJustified(2, u'0') +
                            keyText(m_clubs[home].key, year) + keyText(m_clubs[away].key, year);
        table("partidos").appendRow({Value::text(key), number(homeGoals), number(awayGoals)});
        addGoalRows(label, day, home, homeGoals);
        addGoalRows(label, day, away, awayGoals);
        m_seasonMatches.push_back(
            {QString::number(home), QString::number(away), day, homeGoals, awayGoals});
    }
}

// The season's table by the league's rule, from the matches played so far.
std::vector<StandingsRow> DemoHistory::seasonTable(int year) const {
    // The season is passed on because the ranking rule depends on it.
    StandingsOptions options;
    options.season = year;
    return standings(m_seasonMatches, options, m_clubNames);
}

// Must be called while the relegated clubs still count as part of the division, and with enough
// clubs outside it to fill `count`. Each drawn club leaves the candidates, so none is promoted
// twice.
std::vector<int> DemoHistory::choosePromoted(int count, const std::vector<int>& relegated) {
    std::vector<int> candidates;
    for (int c = 0; c < static_cast<int>(m_clubs.size()); ++c) {
        const bool out = std::find(m_division.begin(), m_division.end(), c) == m_division.end();
        if (out && std::find(relegated.begin(), relegated.end(), c) == relegated.end())
            candidates.push_back(c);
    }
    std::vector<int> promoted;
    while (static_cast<int>(promoted.size()) < count) {
        // Newcomers get a push, so that most of the pool plays in the first division some time.
        std::vector<double> weights;
        weights.reserve(candidates.size());
        for (int c : candidates)
            weights.push_back(m_clubs[c].strength + (m_clubs[c].everPlayed ? 0 : 60));
        const int pick = m_random.weighted(weights);
        promoted.push_back(candidates[pick]);
        candidates.erase(candidates.begin() + pick);
    }
    return promoted;
}

void DemoHistory::writeTable(const QString& label, int year, const std::vector<int>& order,
                             const std::vector<int>& relegated, const std::vector<int>& promoted,
                             const std::vector<StandingsRow>& finalTable, int days) {
    QHash<int, QString> codes;
    const int n = static_cast<int>(order.size());
    // Codes go down the table from the champion, each block taking the next free places: 1965
    // gives C, U, U and 1998 gives C, c, U, U, U, I. Relegated and promoted clubs get theirs by
    // club, not by place.
    codes[order[0]] = QStringLiteral("C");
    int place = 1;
    if (year >= 1998)
        codes[order[place++]] = QStringLiteral("c");
    if (year >= 1958) {
        const int uefa = year < 1972 ? 2 : 3;
        for (int i = 0; i < uefa; ++i)
            codes[order[place++]] = QStringLiteral("U");
    }
    if (year >= 1996)
        codes[order[place++]] = QStringLiteral("I");
    for (int club : relegated)
        codes[club] = QStringLiteral("D");
    for (int club : promoted)
        codes[club] = QStringLiteral("A");

    // The cup: won by a first division club that stays up, now and then by a promoted one.
    std::vector<int> contenders;
    for (int club : order) {
        if (codes.value(club) != QLatin1String("D"))
            contenders.push_back(club);
    }
    const auto drawCupClub = [&](int except) {
        std::vector<double> weights;
        weights.reserve(contenders.size());
        // Squaring favours the strong: a club of strength 90 is four times as likely as one of 45.
        // The excluded club weighs nothing here.
        for (int club : contenders)
            weights.push_back(club == except ? 0 : m_clubs[club].strength * m_clubs[club].strength);
        if (!promoted.empty() && m_random.percent(6))
            return promoted[m_random.below(static_cast<int>(promoted.size()))];
        return contenders[m_random.weighted(weights)];
    };
    const int winner = drawCupClub(-1);
    // The draw among promoted clubs ignores the exclusion, so the finalist can be the winner
    // himself; the condition below tests for that.
    const int finalist = drawCupClub(winner);
    // Taken before the code is replaced, since the new code joins the league result and the cup
    // win in one character. A winner with no code or with "I" ends up as "R".
    const QString winnerCode = codes.value(winner);
    bool winnerAbroad = true; // the winner plays in another cup, so the finalist takes his place
    if (winnerCode == QLatin1String("C")) {
        codes[winner] = QStringLiteral("2");
    } else if (winnerCode == QLatin1String("c")) {
        codes[winner] = QStringLiteral("3");
    } else if (winnerCode == QLatin1String("U")) {
        codes[winner] = QStringLiteral("7");
    } else {
        codes[winner] =
            winnerCode == QLatin1String("A") ? QStringLiteral("5") : QStringLiteral("R");
        winnerAbroad = false;
    }
    // A finalist who already holds a code of his own keeps it, unless he is a promoted club.
    if (winnerAbroad && year >= 1961 && year <= 1999 && finalist != winner) {
        if (!codes.contains(finalist))
            codes[finalist] = QStringLiteral("r");
        else if (codes[finalist] == QLatin1String("A"))
            codes[finalist] = QStringLiteral("4");
    }

    // Points into finalTable, which does not change during this call. Each club in `order` needs a
    // row there, as the lookup below is not checked.
    QHash<int, const StandingsRow*> rowOf;
    for (const StandingsRow& row : finalTable)
        rowOf.insert(row.club.toInt(), &row);
    Table& temporad = table("temporad");
    for (int i = 0; i < n; ++i) {
        const int club = order[i];
        const StandingsRow& s = *rowOf.value(club);
        // The position comes from `order` and not from the points: in the season with groups a
        // club can stand above another that has more points.
        temporad.appendRow({Value::text(label), Value::text(m_clubs[club].names.nombre),
                            number(i + 1), number(s.points), number(s.goalsFor),
                            number(s.goalsAgainst), text(codes.value(club))});
        AllTime& total = m_allTime[club];
        total.points += s.points;
        total.goalsFor += s.goalsFor;
        total.goalsAgainst += s.goalsAgainst;
        ++total.seasons;
    }
    // The promoted clubs' second division season: a row without a position.
    for (int club : promoted) {
        // The shares of wins and draws add up to 88% at most, so they always fit in the season: 34
        // days give 15 to 20 wins and 5 to 9 draws.
        const int wins = m_random.between(days * 45 / 100, days * 60 / 100);
        const int draws = m_random.between(days * 15 / 100, days * 28 / 100);
        temporad.appendRow({Value::text(label), Value::text(m_clubs[club].names.nombre), Value(),
                            number(wins * seasonPointsPerWin(year) + draws),
                            number(m_random.between(days * 14 / 10, days * 2)),
                            number(m_random.between(days * 7 / 10, days * 11 / 10)),
                            text(codes.value(club))});
    }
}

// A player who moved in mid-season gets a row for each of his two clubs.
void DemoHistory::writeSquads(const QString& label) {
    Table& jugadore = table("jugadore");
    for (int club : m_division) {
        for (const SquadEntry& entry : m_squads[club])
            jugadore.appendRow({Value::text(m_players[entry.player].name), Value::text(label),
                                Value::text(m_clubs[club].names.nombre)});
    }
}

// The steps depend on each other: squads before matches, matches before the table, and all rows
// before the division changes, since writeSquads goes through m_division.
void DemoHistory::playSeason(int season) {
    const QString label = m_seasons[season];
    const int year = label.toInt();
    const int n = static_cast<int>(m_division.size());
    const bool secondPhase = year == secondPhaseYear;
    const int firstPhaseDays = 2 * (n - 1);
    // The 18 clubs of 1987 play 34 days and then 10 more within their groups, 44 in all. Squads
    // and movers need the full number from the start.
    const int days = firstPhaseDays + (secondPhase ? 2 * (secondPhaseGroup - 1) : 0);

    plantPlayers(season, year);
    buildSquads(season, days);
    addMovers(days);
    for (int club : m_division)
        m_clubs[club].everPlayed = true;

    m_seasonMatches.clear();
    std::vector<int> order = m_division;
    // A shuffled copy assigns the clubs to fixture positions, so the calendar differs between
    // seasons while m_division keeps its order.
    m_random.shuffle(order);
    const std::vector<Matchday> rounds = doubleRoundRobin(n);
    for (int day = 0; day < firstPhaseDays; ++day)
        playMatchday(label, year, day + 1, rounds[day], order);

    const auto clubsInOrder = [](const std::vector<StandingsRow>& rows) {
        std::vector<int> ordered;
        ordered.reserve(rows.size());
        for (const StandingsRow& row : rows)
            ordered.push_back(row.club.toInt());
        return ordered;
    };
    std::vector<StandingsRow> finalTable = seasonTable(year);
    std::vector<int> finalOrder = clubsInOrder(finalTable);
    if (secondPhase) {
        // Three groups of six by the table after the first phase, points carried over; each
        // group is ranked in the order of the whole season's table.
        const std::vector<int> afterFirst = finalOrder;
        const std::vector<Matchday> groupRounds = doubleRoundRobin(secondPhaseGroup);
        const int groups = n / secondPhaseGroup;
        for (int day = 0; day < static_cast<int>(groupRounds.size()); ++day) {
            Matchday pairs;
            for (int g = 0; g < groups; ++g) {
                for (const auto& [home, away] : groupRounds[day])
                    pairs.emplace_back(home + g * secondPhaseGroup, away + g * secondPhaseGroup);
            }
            playMatchday(label, year, firstPhaseDays + day + 1, pairs, afterFirst);
        }
        // The first phase matches are still in m_seasonMatches, and that is how their points carry
        // over.
        finalTable = seasonTable(year);
        const std::vector<int> whole = clubsInOrder(finalTable);
        finalOrder.clear();
        for (int g = 0; g < groups; ++g) {
            const auto first = afterFirst.begin() + g * secondPhaseGroup;
            const std::set<int> group(first, first + secondPhaseGroup);
            for (int club : whole) {
                if (group.count(club))
                    finalOrder.push_back(club);
            }
        }
    }

    const int down = relegatedIn(year, n);
    // The last places of the final order. In the season with groups they fall in the third group,
    // whatever points the others have.
    const std::vector<int> relegated(finalOrder.end() - down, finalOrder.end());
    std::vector<int> promoted;
    if (season + 1 < m_seasons.size()) {
        const int next = clubsIn(m_seasons[season + 1].toInt());
        // Fills the next season exactly: after 1987 the league goes from 18 to 20 with one club
        // down, so three come up; after 1997 it goes from 22 to 20 with four down, so two do. The
        // last season promotes nobody.
        promoted = choosePromoted(next - n + down, relegated);
    }
    writeTable(label, year, finalOrder, relegated, promoted, finalTable, days);
    writeSquads(label);

    for (int club : relegated) {
        std::erase(m_division, club);
        std::vector<int>& roster = m_clubs[club].roster;
        for (int i = static_cast<int>(roster.size()) - 1; i >= 0; --i) {
            // Relegation costs a club about 30% of its players, who are then free to sign
            // elsewhere next season.
            if (!m_players[roster[i]].loyal && m_random.percent(30))
                leaveClub(club, i);
        }
    }
    m_division.insert(m_division.end(), promoted.begin(), promoted.end());
    // Clubs outside the division drift too, so their chances of promotion change with the years.
    for (int c = 0; c < static_cast<int>(m_clubs.size()); ++c) {
        Club& club = m_clubs[c];
        // The big clubs stay out of the others' reach, so they never go down.
        const double drifted = club.strength + m_random.between(-6, 6);
        club.strength =
            c < bigClubs ? std::clamp(drifted, 88.0, 99.0) : std::clamp(drifted, 15.0, 68.0);
    }
}

void DemoHistory::writeAllTime() {
    std::vector<int> order;
    for (int c = 0; c < static_cast<int>(m_clubs.size()); ++c) {
        if (m_allTime[c].seasons > 0)
            order.push_back(c);
    }
    // Points first, then goal difference. The key settles the rest, and as no two clubs share one
    // the order is always definite.
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const AllTime& x = m_allTime[a];
        const AllTime& y = m_allTime[b];
        if (x.points != y.points)
            return x.points > y.points;
        if (x.goalsFor - x.goalsAgainst != y.goalsFor - y.goalsAgainst)
            return x.goalsFor - x.goalsAgainst > y.goalsFor - y.goalsAgainst;
        return m_clubs[a].key < m_clubs[b].key;
    });
    Table& tempotot = table("tempotot");
    for (int i = 0; i < static_cast<int>(order.size()); ++i) {
        const AllTime& total = m_allTime[order[i]];
        tempotot.appendRow({number(i + 1), Value::text(m_clubs[order[i]].names.nombre),
                            number(total.points), number(total.goalsFor),
                            number(total.goalsAgainst), number(total.seasons)});
    }
}

// The first copy keeps the names and later ones get a suffix such as " (2)". Both tables are
// treated alike, so a copied player's goals still match his squad rows by name.
void DemoHistory::scaleUp(int scale) {
    if (scale == 1)
        return;
    for (const char* name : {"jugador", "jugadore"}) {
        Table& source = table(name);
        const int nameColumn = source.columnIndex(u"nombre");
        Table scaled(source.name(), source.columns());
        scaled.reserveRows(source.rowCount() * scale);
        for (int copy = 1; copy <= scale; ++copy) {
            for (int r = 0; r < source.rowCount(); ++r) {
                std::vector<Value> row;
                for (int c = 0; c < source.columnCount(); ++c) {
                    if (c == nameColumn && copy > 1)
                        row.push_back(Value::text(source.at(r, c).toText() +
                                                  QStringLiteral(" (%1)").arg(copy)));
                    else
                        row.push_back(source.at(r, c));
                }
                scaled.appendRow(std::move(row));
            }
        }
        // `source` refers to the entry in `tables`, so this replaces the table in place. The rows
        // had to be collected apart, since they are read from it until the last copy.
        source = std::move(scaled);
    }
}

} // namespace

// A scale of zero or less counts as 1. The history is only needed here, so its results are moved
// out instead of copied.
DemoLeague::DemoLeague(int scale) {
    DemoHistory history(std::max(scale, 1));
    m_tables = std::move(history.tables);
    m_clubs = std::move(history.clubs);
    m_photos = std::move(history.photos);
}
