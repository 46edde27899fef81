// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a synthetic league of the real file's size, then times reading it and building the
// seven record sets against mdb-export exporting the same six tables, and reports peak memory.
// With --record-sets, times only building the record sets (sorts and indexes) of the demo league
// read from its file, at its own size and at ten times its goal and squad rows.

#include "data/LeagueConditions.h"
#include "data/LeagueOpening.h"
#include "data/LeagueQueries.h"
#include "data/LeagueReader.h"
#include "data/LeagueSchema.h"
#include "data/writer/JetWriter.h"
#include "tools/pelotrix-db/DemoLeague.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace {

constexpr int clubCount = 40;
constexpr int matchCount = 20000;
constexpr int goalCount = 60000;
constexpr int squadCount = 30000;
// Kept odd, so that the median is the time of one real run: with 5 it is the third smallest.
constexpr int runs = 5;

Value text(const QString& value) {
    return Value::text(value);
}

Value number(double value) {
    return Value::number(value);
}

// The years run from 1929 to 2003 and then start again: 74 gives 2003, 75 gives 1929. They always
// have four digits, which the four-character season columns need.
QString season(int i) {
    return QString::number(1929 + i % 75);
}

// The five names repeat, and the number after them keeps the clubs apart: club 7 takes name 7 % 5
// = 2 and becomes "Real Unión 7". Tables that hold a club as text call this too, so their names
// match those of equipos.
QString clubName(int club) {
    static const QStringList names = {QStringLiteral("Atlético"), QStringLiteral("Campeón"),
                                      QStringLiteral("Real Unión"), QStringLiteral("Logroñés"),
                                      QStringLiteral("Alavés")};
    return QStringLiteral("%1 %2").arg(names[club % names.size()]).arg(club);
}

// There are 9000 different players; row 9000 gets the name of row 0 again, so players recur across
// seasons as well as within the goal rows.
QString playerName(int i) {
    return QStringLiteral("Jugador Núñez %1").arg(i % 9000);
}

// Every value comes from the row's index and none from a random source, so each run of the
// benchmark writes the same rows and its times can be compared with earlier ones.
std::vector<Table> syntheticLeague() {
    Table clubs(QStringLiteral("equipos"), {{QStringLiteral("clave"), ColumnType::Integer},
                                            {QStringLiteral("nombre"), ColumnType::Text, 50},
                                            {QStringLiteral("completo"), ColumnType::Text, 100},
                                            {QStringLiteral("estadio"), ColumnType::Text, 50}});
    // Keys start at 1. Every fifth club, from the first on, has an empty Value as its stadium, so
    // that the file also holds missing texts.
    for (int c = 0; c < clubCount; ++c)
        clubs.appendRow({number(c + 1), text(clubName(c)),
                         text(QStringLiteral("Club Deportivo %1").arg(clubName(c))),
                         c % 5 ? text(QStringLiteral("Estadio %1").arg(c)) : Value()});

    Table matches(QStringLiteral("partidos"), {{QStringLiteral("partido"), ColumnType::Text, 12},
                                               {QStringLiteral("casa"), ColumnType::Integer},
                                               {QStringLiteral("fuera"), ColumnType::Integer}});
    // A season is 27 matchdays of 10 matches, hence 270; the 20000 matches reach season index 74,
    // so the years do not wrap round. The two club numbers never agree: they differ by 6m + 3
    // modulo 40, which is odd and so never 0.
    for (int m = 0; m < matchCount; ++m) {
        // Season, matchday and two club numbers take 4 + 2 + 3 + 3 characters and fill the 12 of
        // the column. The last number is padded with spaces, not zeros: match 0 gives "192901001
        // 4".
        const QString key = QStringLiteral("%1%2%3%4")
                                .arg(season(m / 270))
                                .arg(1 + (m / 10) % 27, 2, 10, QLatin1Char('0'))
                                .arg(1 + m % clubCount, 3, 10, QLatin1Char('0'))
                                .arg(1 + (m * 7 + 3) % clubCount, 3);
        matches.appendRow({text(key), number(m % 6), number(m % 4)});
    }

    Table seasons(QStringLiteral("temporad"),
                  {{QStringLiteral("temporada"), ColumnType::Text, 4},
                   {QStringLiteral("equipo"), ColumnType::Text, 50},
                   {QStringLiteral("puesto"), ColumnType::Integer},
                   {QStringLiteral("puntos"), ColumnType::Integer},
                   {QStringLiteral("gf"), ColumnType::Integer},
                   {QStringLiteral("gc"), ColumnType::Integer},
                   {QStringLiteral("Incidencia"), ColumnType::Text, 5}});
    // 72 seasons of 18 rows, 1929 to 2000. Clubs are taken in turn, so the 18 of one season
    // differ. Every 50th row lacks its place, and every 9th row carries an incident, which falls
    // on places 1 and 10.
    for (int s = 0; s < 72 * 18; ++s)
        seasons.appendRow({text(season(s / 18)), text(clubName(s % clubCount)),
                           s % 50 ? number(1 + s % 18) : Value(), number(s % 60), number(s % 90),
                           number(s % 70), s % 9 ? Value() : text(QStringLiteral("D"))});

    Table goals(QStringLiteral("jugador"), {{QStringLiteral("temp"), ColumnType::Text, 4},
                                            {QStringLiteral("jorn"), ColumnType::Text, 2},
                                            {QStringLiteral("equipo"), ColumnType::Integer},
                                            {QStringLiteral("nombre"), ColumnType::Text, 50},
                                            {QStringLiteral("gol"), ColumnType::Integer}});
    // 800 goal rows a season make 75 seasons, 1929 to 2003. The matchday is padded to two digits
    // because it is text: "02" then sorts before "10", as the number would.
    for (int g = 0; g < goalCount; ++g)
        goals.appendRow({text(season(g / 800)),
                         text(QStringLiteral("%1").arg(1 + g % 30, 2, 10, QLatin1Char('0'))),
                         number(1 + g % clubCount), text(playerName(g)), number(1 + g % 3)});

    Table squads(QStringLiteral("jugadore"), {{QStringLiteral("nombre"), ColumnType::Text, 50},
                                              {QStringLiteral("anos"), ColumnType::Text, 4},
                                              {QStringLiteral("equipo"), ColumnType::Text, 50}});
    // Steps of 7 share no factor with 9000, so 9000 rows in a row name different players and the
    // 400 rows of a season hold nobody twice. The names also reach the sort out of order. Every
    // 97th row has no club.
    for (int p = 0; p < squadCount; ++p)
        squads.appendRow({text(playerName(p * 7)), text(season(p / 400)),
                          p % 97 ? text(clubName(p % clubCount)) : Value()});

    Table allTime(QStringLiteral("tempotot"),
                  {{QStringLiteral("puesto"), ColumnType::Integer},
                   {QStringLiteral("equipo"), ColumnType::Text, 50},
                   {QStringLiteral("puntos"), ColumnType::Long},
                   {QStringLiteral("gf"), ColumnType::Long},
                   {QStringLiteral("gc"), ColumnType::Long},
                   {QStringLiteral("temporadas"), ColumnType::Integer}});
    // Points fall by 50 a place, from 3000 to 1050 for the 40th club, so the places agree with the
    // points.
    for (int c = 0; c < clubCount; ++c)
        allTime.appendRow({number(c + 1), text(clubName(c)), number(3000 - c * 50),
                           number(4000 - c * 60), number(2000 + c * 10), number(72 - c)});

    return {clubs, matches, seasons, goals, squads, allTime};
}

// Takes a copy, so sorting leaves the caller's runs in their order. The list must not be empty;
// with an even count this is the upper of the two middle values.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct LoadTimes {
    double read = 0;       // ms, the six tables from the file
    double recordSets = 0; // ms, the seven record sets ordered
};

LoadTimes timeOurLoad(const QString& path) {
    QElapsedTimer clock;
    clock.start();
    const ReadResult read = readLeagueFile(path);
    // The schema check runs before the clock is read, so its time counts as part of reading.
    if (!read.ok() || !schemaProblem(read.database).isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(read.error));
        std::exit(1);
    }
    LoadTimes times;
    times.read = clock.nsecsElapsed() / 1e6;
    clock.restart();
    const LeagueQueries queries(read.database);
    // Read while the queries still exist, so freeing them is not counted.
    times.recordSets = clock.nsecsElapsed() / 1e6;
    return times;
}

// Starts one process for each table, so the time includes six process starts. The exported text
// goes to the null device, which keeps disk or terminal speed out of the figure.
double timeMdbExport(const QString& mdbExport, const QString& path) {
    QElapsedTimer clock;
    clock.start();
    for (const TableSpec& table : leagueSchema()) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(mdbExport, {path, table.name});
        // The -1 waits without a limit, where Qt would otherwise give up after 30 seconds. A
        // program that cannot be started also ends up here, as the wait then returns false.
        if (!process.waitForFinished(-1) || process.exitCode() != 0) {
            std::fprintf(stderr, "mdb-export failed on %s\n", qPrintable(table.name));
            std::exit(1);
        }
    }
    return clock.nsecsElapsed() / 1e6;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes. It is the highest value since the process started and
    // never falls, so it cannot be measured for one step of a longer run.
    return usage.ru_maxrss / 1024.0;
}

// The peak memory of a load, measured in a fresh process of this program so that the
// synthetic tables and the file image built here do not count.
QString loadPeakInChild(const QString& path) {
    QProcess process;
    // The option leads to the first branch of main, which prints one line such as "85.0 MB". If
    // the load fails, the child writes only to stderr and the text returned is empty.
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--load"), path});
    process.waitForFinished(-1);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The record sets' queries, to time each sort alone.
struct Query {
    const char* recordSet;
    const char* table;
    // The most significant field comes first; later ones only order rows that are equal so far.
    std::vector<const char*> orderBy;
};

// The order matters: benchRecordSets takes RsJugador as entry 3 and RsJugadoreNombre as entry 5,
// so a query added before them would shift both.
const std::vector<Query>& leagueQueries() {
    static const std::vector<Query> queries = {
        {"Equipos", "equipos", {"nombre"}},
        {"RsPartidos", "partidos", {"partido"}},
        {"RsTemporad", "temporad", {"temporada", "puesto"}},
        {"RsJugador", "jugador", {"temp", "jorn", "equipo"}},
        {"RsJugadoreAnos", "jugadore", {"anos", "equipo", "nombre"}},
        {"RsJugadoreNombre", "jugadore", {"nombre", "anos", "equipo"}},
        {"RsTempotot", "tempotot", {"puesto"}},
    };
    return queries;
}

RecordSet recordSetOf(const LeagueDatabase& database, const Query& query) {
    std::vector<SortKey> keys;
    const QString table = QString::fromLatin1(query.table);
    for (const char* name : query.orderBy) {
        const QString field = QString::fromLatin1(name);
        // Columns that hold names are compared by another text order than keys such as seasons and
        // matchdays, so the kind is looked up for each field; one order for all would time a
        // different sort.
        keys.push_back({field, holdsNames(table, field) ? TextOrder::Names : TextOrder::Keys});
    }
    return RecordSet(*database.table(table), std::move(keys));
}

// The processor time of this thread, in ms: on a shared machine the other work then only
// slows a run through the caches, not by taking the processor away.
double threadMilliseconds() {
    timespec now{};
    // Counts the calling thread alone: work that is handed to other threads would not show in
    // these times.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The best of the runs: the machine's other work only ever adds to a run's time.
template <typename Work> double bestMilliseconds(Work work) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const double start = threadMilliseconds();
        work();
        times.push_back(threadMilliseconds() - start);
    }
    return *std::min_element(times.begin(), times.end());
}

// The demo league at a scale, read from its file as the program reads it at start-up (equal
// texts then share one copy).
LeagueDatabase demoDatabase(const QTemporaryDir& dir, int scale) {
    const QString path = dir.filePath(QStringLiteral("demo-x%1.mdb").arg(scale));
    const QString error = writeJetFile(path, DemoLeague(scale).tables(), JetVersion::Jet4);
    // A failed write is turned into a failed read with the same message, so the one check below
    // covers both.
    ReadResult read = error.isEmpty() ? openLeagueDatabase(path) : ReadResult{{}, error};
    if (!read.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(read.error));
        std::exit(1);
    }
    // The move is needed, because a member of a local is not moved by a plain return and the whole
    // database would be copied.
    return std::move(read.database);
}

void benchRecordSets() {
    QTemporaryDir dir;
    const std::vector<int> scales = {1, 10};
    std::vector<LeagueDatabase> databases;
    databases.reserve(scales.size());
    // Both databases are loaded before any timing, so each row below compares the same two in
    // memory, and reading the files is never timed.
    for (const int scale : scales)
        databases.push_back(demoDatabase(dir, scale));
    std::printf("Record sets of the demo league, best of %d builds, ms of processor time\n", runs);
    std::printf("%-36s %9s %9s\n", "", "x1", "x10");
    // Prints the label and then one time for each database, in the order of scales, which is what
    // the x1 and x10 headings rely on.
    const auto row = [&](const char* what, const auto& work) {
        std::printf("%-36s", what);
        for (const LeagueDatabase& database : databases)
            std::printf(" %9.1f", bestMilliseconds([&] { work(database); }));
        std::printf("\n");
    };
    for (const Query& query : leagueQueries()) {
        const QByteArray what = QByteArray(query.recordSet) + " sort";
        row(what.constData(),
            [&](const LeagueDatabase& database) { recordSetOf(database, query); });
    }
    const QString any;
    // Each run sorts a fresh record set, so nothing an earlier search prepared is reused. The
    // match itself is dropped; only the time of sort and search counts.
    row("RsJugador sort and name index", [&](const LeagueDatabase& database) {
        RecordSet records = recordSetOf(database, leagueQueries()[3]);
        records.findFirst(LeagueConditions::goalsOfPlayer(any));
    });
    row("RsJugadoreNombre sort and name index", [&](const LeagueDatabase& database) {
        RecordSet records = recordSetOf(database, leagueQueries()[5]);
        records.findFirst(LeagueConditions::playerNameBeginsWith(QStringLiteral("a")));
    });
    row("all seven, sorts and indexes",
        [&](const LeagueDatabase& database) { const LeagueQueries queries(database); });
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv); // sets the desktop locale, as the program does
    const QStringList arguments = app.arguments();
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("--load")) {
        // The times are dropped: this branch exists for the peak memory, which is read after the
        // load has finished.
        timeOurLoad(arguments[2]);
        std::printf("%.1f MB\n", peakMegabytes());
        return 0;
    }
    if (arguments.size() == 2 && arguments[1] == QStringLiteral("--record-sets")) {
        benchRecordSets();
        return 0;
    }
    // Looked up only after the two options above, so both work on a machine without mdb-export.
    const QString mdbExport = QStandardPaths::findExecutable(QStringLiteral("mdb-export"));
    if (mdbExport.isEmpty()) {
        std::fprintf(stderr, "mdb-export (Debian mdbtools) is not installed\n");
        return 1;
    }
    QTemporaryDir dir;
    const std::vector<Table> league = syntheticLeague();
    std::printf("%d matches, %d goal rows, %d squad rows; median of %d runs\n", matchCount,
                goalCount, squadCount, runs);
    // Both formats use the same path, one after the other, so everything that reads the file has
    // to stay inside this loop.
    for (const JetVersion version : {JetVersion::Jet3, JetVersion::Jet4}) {
        const QString path = dir.filePath(QStringLiteral("futbol.mdb"));
        const QString error = writeJetFile(path, league, version);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        std::vector<double> reads;
        std::vector<double> totals;
        std::vector<double> exports;
        // The two programs take turns in each run, so a slow spell of the machine falls on both
        // and not on one side of the ratio.
        for (int run = 0; run < runs; ++run) {
            const LoadTimes times = timeOurLoad(path);
            reads.push_back(times.read);
            // Added run by run, so that the median is that of whole loads, not a sum of two
            // medians from different runs.
            totals.push_back(times.read + times.recordSets);
            exports.push_back(timeMdbExport(mdbExport, path));
        }
        const double total = median(totals);
        const double exported = median(exports);
        // A ratio below 1 means that this program is faster: 150 ms against 300 ms prints 0.50.
        // The child that measures memory starts only here, after the timed runs.
        std::printf("%s, %lld KB: read %.1f ms, with the record sets %.1f ms; mdb-export of the "
                    "six tables %.1f ms; ratio %.2f; peak memory of a load %s\n",
                    version == JetVersion::Jet3 ? "Jet3" : "Jet4",
                    static_cast<long long>(QFileInfo(path).size() / 1024), median(reads), total,
                    exported, total / exported, qPrintable(loadPeakInChild(path)));
    }
    return 0;
}
