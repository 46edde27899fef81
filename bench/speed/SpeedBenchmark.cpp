// SPDX-License-Identifier: GPL-3.0-or-later
// The window's speed on the demo league, at scale 1 and at ten times the goal and squad rows:
// start-up of a fresh process beside mdb-export of the same six tables, every view's handlers
// driven through the real widgets beside SQLite in memory, and peak memory beside an empty
// league. Run with scripts/bench; never part of the tests.

#include "app/FrmPelotrix.h"
#include "bench/speed/HandlerCases.h"
#include "bench/speed/HeaviestCases.h"
#include "bench/speed/SqliteLeague.h"
#include "bench/speed/WindowDriver.h"
#include "core/WindowState.h"
#include "data/LeagueOpening.h"
#include "data/LeagueQueries.h"
#include "data/LeagueReader.h"
#include "data/LeagueSchema.h"
#include "tools/pelotrix-db/DemoFolder.h"
#include "tools/pelotrix-db/LeagueFileWriter.h"
#include "ui/MessageBox.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

namespace {

constexpr int handlerRuns = 50;
constexpr int startupRuns = 7;
constexpr int userPauseMs = 500;

struct Spread {
    double median = 0;
    double worst = 0;
};

Spread spread(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.back()};
}

double msSince(const QElapsedTimer& clock) {
    return clock.nsecsElapsed() / 1e6;
}

// This process's own peak: the kernel's high-water mark of its memory since exec (getrusage
// would report the larger peak of the process that started it).
long peakKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

[[noreturn]] void fail(const QString& why) {
    std::fprintf(stderr, "benchmark: %s\n", qPrintable(why));
    std::exit(1);
}

// --- in a child process of its own -------------------------------------------------------

// Builds the window as the program does, shows it and reports when it is on screen; then its
// peak memory once every tab is built.
int runWindow(const QString& folder, const QElapsedTimer& sinceMain) {
    int argc = 1;
    char name[] = "pelotrix";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    const double application = msSince(sinceMain);
    FrmPelotrix window(folder);
    if (!window.startupError().isEmpty())
        fail(window.startupError());
    const double built = msSince(sinceMain);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        fail(QStringLiteral("the window was never shown"));
    QCoreApplication::processEvents();
    const double shown = msSince(sinceMain);
    std::printf("ready %ld %.1f %.1f %.1f\n", peakKilobytes(), application, built - application,
                shown - built);
    std::fflush(stdout);
    // Then the peak once every tab is built, as it is soon after start-up, so that an empty
    // league and the demo league are measured with the same widgets.
    window.buildAllViews();
    QCoreApplication::processEvents();
    std::printf("peak %ld\n", peakKilobytes());
    std::fflush(stdout);
    std::_Exit(0); // the time to tear down is no part of start-up
}

// Where start-up's time goes, step by step, in this process.
int runPhases(const QString& path) {
    QElapsedTimer clock;
    clock.start();
    const ReadResult read = readLeagueFile(path);
    const double reading = msSince(clock);
    clock.restart();
    const LeagueQueries queries(read.database);
    const double sorts = msSince(clock);
    // As start-up does it: each record set begun as soon as its table is read.
    clock.restart();
    const OpenedLeague opened = openLeague(path);
    const double overlapped = msSince(clock);
    std::printf("%.1f %.1f %.1f\n", reading, sorts, overlapped);
    return read.ok() && opened.read.ok() ? 0 : 1;
}

// Counts the events the application delivers.
class EventCount : public QObject {
public:
    int events = 0;

protected:
    bool eventFilter(QObject*, QEvent*) override {
        ++events;
        return false;
    }
};

// Runs the event loop until a pass of it delivers nothing: a list lays itself out on a timer
// of no delay and is painted on the pass after that, which one pass would leave undone, and
// out of the clock.
void settle() {
    constexpr int passesAtMost = 20;
    EventCount count;
    QCoreApplication::instance()->installEventFilter(&count);
    for (int pass = 0; pass < passesAtMost; ++pass) {
        count.events = 0;
        QCoreApplication::processEvents();
        if (count.events == 0)
            break;
    }
    QCoreApplication::instance()->removeEventFilter(&count);
}

// One timed click: the user's action, then the event loop until the window is painted. Kept
// out of line so that a profiler can collect this alone (callgrind --toggle-collect).
[[gnu::noinline]] void clickAndSettle(const HandlerCase& handler) {
    handler.act();
    settle(); // the lists laid out and painted
}

// Every handler on its heaviest case, then SQLite on the same questions; with `only`, just the
// handlers whose names hold it (to profile one). With `clicksOnly`, the clicks alone, the first
// apart from the median and the worst: the first click of a view is often its slowest.
int runHandlers(const QString& folder, const QString& only, bool clicksOnly) {
    int argc = 1;
    char name[] = "pelotrix";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    MessageBox::setHandler([](const QString&, const QString& text) { fail(text); });
    const ReadResult read = readLeagueFile(folder + QStringLiteral("/futbol.mdb"));
    if (!read.ok())
        fail(read.error);
    const HeaviestCases heaviest(read.database);
    // The state the views share, over a copy: the cases keep reading the tables read.
    WindowState queries(folder, read.database);
    SqliteLeague sqlite(read.database);

    FrmPelotrix window(folder);
    window.buildAllViews();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        fail(QStringLiteral("the window was never shown"));
    WindowDriver driver(window);
    driver.deactivateAsAFirstListDoes();
    settle();
    for (const HandlerCase& handler : handlerCases(driver, heaviest, queries)) {
        if (!handler.name.contains(only))
            continue;
        if (handler.setUp)
            handler.setUp();
        settle();
        // A user looks at what a tab shows before a first click there: work a view begins on
        // threads of its own when it is shown ends by then, as it does at a desktop.
        QTest::qWait(userPauseMs);
        settle();
        std::vector<double> ours;
        for (int run = 0; run < handlerRuns; ++run) {
            if (handler.beforeEachRun)
                handler.beforeEachRun();
            settle();
            QElapsedTimer clock;
            clock.start();
            clickAndSettle(handler);
            ours.push_back(msSince(clock));
        }
        if (clicksOnly) {
            const Spread a = spread(ours);
            std::printf("%s\t%.2f\t%.2f\t%.2f\n", qPrintable(handler.name), a.median, a.worst,
                        ours.front());
            continue;
        }
        const auto timed = [](const std::function<void()>& questions) {
            std::vector<double> times;
            for (int run = 0; run < handlerRuns; ++run) {
                QElapsedTimer clock;
                clock.start();
                questions();
                times.push_back(msSince(clock));
            }
            return spread(times);
        };
        const Spread a = spread(ours);
        const Spread b = timed([&] { handler.recordSets(queries); });
        const Spread c = timed([&] { handler.sqlite(sqlite); });
        std::printf("%s\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\n", qPrintable(handler.name), a.median,
                    a.worst, b.median, b.worst, c.median, c.worst);
    }
    std::fflush(stdout);
    std::_Exit(0);
}

// --- the orchestrating process ------------------------------------------------------------

QStringList runChild(const QStringList& arguments) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        fail(QStringLiteral("%1 failed").arg(arguments.join(u' ')));
    return QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

struct Startup {
    Spread wall;        // process start to the window shown, ms
    double peakMb = 0;  // the window's process
    QStringList inside; // application, window built, shown (ms, median run)
};

// From starting the process to its word that the window is on screen.
Startup timeStartup(const QString& folder) {
    std::vector<double> walls;
    std::vector<QStringList> reports;
    for (int run = 0; run < startupRuns; ++run) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer clock;
        clock.start();
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--window"), folder});
        QByteArray line;
        while (!line.contains('\n') && child.waitForReadyRead(60000))
            line += child.readAllStandardOutput();
        walls.push_back(msSince(clock));
        child.waitForFinished(-1);
        line += child.readAllStandardOutput();
        const QStringList lines = QString::fromUtf8(line).trimmed().split(u'\n');
        QStringList report = lines.value(0).split(u' ');
        const QStringList peak = lines.value(1).split(u' ');
        if (report.value(0) != u"ready" || peak.value(0) != u"peak")
            fail(QStringLiteral("the window over %1 did not start").arg(folder));
        report[1] = peak.value(1); // the peak with every tab built
        reports.push_back(report);
    }
    Startup startup;
    startup.wall = spread(walls);
    const QStringList& last = reports.back();
    startup.peakMb = last[1].toDouble() / 1024;
    startup.inside = last.mid(2);
    return startup;
}

Spread timeMdbExport(const QString& mdbExport, const QString& path) {
    std::vector<double> totals;
    for (int run = 0; run < startupRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        for (const TableSpec& table : leagueSchema()) {
            QProcess process;
            process.setStandardOutputFile(QProcess::nullDevice());
            process.start(mdbExport, {path, table.name});
            if (!process.waitForFinished(-1) || process.exitCode() != 0)
                fail(QStringLiteral("mdb-export failed on %1").arg(table.name));
        }
        totals.push_back(msSince(clock));
    }
    return spread(totals);
}

// An empty league: the six tables with their columns and no rows.
void writeEmptyLeague(const QString& folder, const QString& demoPath) {
    const ReadResult demo = readLeagueFile(demoPath);
    std::vector<Table> empty;
    for (const Table& table : demo.database.tables())
        empty.emplace_back(table.name(), table.columns());
    const QString error = writeLeagueFile(folder + QStringLiteral("/futbol.mdb"), empty);
    if (!error.isEmpty())
        fail(error);
}

struct ScaleFigures {
    int scale = 1;
    double fileMb = 0;
    int goalRows = 0;
    int squadRows = 0;
    Startup startup;
    Startup empty;
    Spread mdbExport;
    QStringList phases;
    std::vector<QStringList> handlers; // name, then median and worst of click, record sets, SQLite
};

ScaleFigures measure(int scale, const QString& mdbExport, bool handlers) {
    QTemporaryDir demo;
    QTemporaryDir empty;
    const QString error = writeDemoFolder(demo.path(), scale);
    if (!error.isEmpty())
        fail(error);
    const QString path = demo.filePath(QStringLiteral("futbol.mdb"));
    writeEmptyLeague(empty.path(), path);

    ScaleFigures figures;
    figures.scale = scale;
    figures.fileMb = QFileInfo(path).size() / 1048576.0;
    const ReadResult read = readLeagueFile(path);
    figures.goalRows = read.database.table(u"jugador")->rowCount();
    figures.squadRows = read.database.table(u"jugadore")->rowCount();
    // Interleaved, so that both see the same state of the machine.
    figures.mdbExport = timeMdbExport(mdbExport, path);
    figures.startup = timeStartup(demo.path());
    const Spread exportAgain = timeMdbExport(mdbExport, path);
    figures.mdbExport.median = std::min(figures.mdbExport.median, exportAgain.median);
    figures.empty = timeStartup(empty.path());
    figures.phases = runChild({QStringLiteral("--phases"), path}).value(0).split(u' ');
    if (!handlers)
        return figures;
    for (const QString& line : runChild({QStringLiteral("--handlers"), demo.path()}))
        figures.handlers.push_back(line.split(u'\t'));
    return figures;
}

void printTable(const std::vector<ScaleFigures>& all) {
    const ScaleFigures& one = all.front();
    std::printf("El Pelotrix speed, %s, %d cores (%s)\n",
                qPrintable(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd"))),
                QThread::idealThreadCount(), qPrintable(QSysInfo::prettyProductName()));
    for (const ScaleFigures& f : all)
        std::printf("demo league x%d: %.1f MB, %d goal rows, %d squad rows\n", f.scale, f.fileMb,
                    f.goalRows, f.squadRows);
    std::printf("\n%-46s", "ms");
    for (const ScaleFigures& f : all)
        std::printf(" | x%-2d median  worst SQLite:median  worst", f.scale);
    std::printf("\n");

    std::printf("%-46s", "start-up: process start to window shown");
    for (const ScaleFigures& f : all)
        std::printf(" | %11.1f %6.1f %20s", f.startup.wall.median, f.startup.wall.worst, "");
    std::printf("\n%-46s", "mdb-export of the six tables");
    for (const ScaleFigures& f : all)
        std::printf(" | %11.1f %6.1f %20s", f.mdbExport.median, f.mdbExport.worst, "");
    std::printf("\n%-46s", "ratio (goal <= 0.6)");
    for (const ScaleFigures& f : all)
        std::printf(" | %11.2f %27s", f.startup.wall.median / f.mdbExport.median, "");
    std::printf("\n%-46s", "  in the process: Qt, window built, shown");
    for (const ScaleFigures& f : all)
        std::printf(" | %11s %6s %6s %13s", qPrintable(f.startup.inside.value(0)),
                    qPrintable(f.startup.inside.value(1)), qPrintable(f.startup.inside.value(2)),
                    "");
    std::printf("\n%-46s", "  alone: the file read, record sets; overlapped");
    for (const ScaleFigures& f : all)
        std::printf(" | %11s %6s %6s %13s", qPrintable(f.phases.value(0)),
                    qPrintable(f.phases.value(1)), qPrintable(f.phases.value(2)), "");
    std::printf("\n");

    std::printf("\n%-40s", "handler: whole click, then its questions");
    for (const ScaleFigures& f : all)
        std::printf(" | x%-2d click med worst | rec.sets med worst | SQLite med worst  ", f.scale);
    std::printf("\n");
    for (size_t i = 0; i < one.handlers.size(); ++i) {
        std::printf("%-40s", qPrintable(one.handlers[i].value(0).left(40)));
        for (const ScaleFigures& f : all) {
            const QStringList& h = f.handlers[i];
            // The goal: within a frame, and the questions answered no slower than by SQLite.
            const bool met = h[2].toDouble() <= 16 && h[3].toDouble() <= h[5].toDouble();
            std::printf(" | %10s %6s | %8s %6s | %6s %6s %s", qPrintable(h[1]), qPrintable(h[2]),
                        qPrintable(h[3]), qPrintable(h[4]), qPrintable(h[5]), qPrintable(h[6]),
                        met ? " " : "!");
        }
        std::printf("\n");
    }

    std::printf("\n%-46s", "MB");
    for (const ScaleFigures& f : all)
        std::printf(" | x%-2d %34s", f.scale, "");
    std::printf("\n%-46s", "peak resident memory, demo league");
    for (const ScaleFigures& f : all)
        std::printf(" | %11.1f %27s", f.startup.peakMb, "");
    std::printf("\n%-46s", "peak resident memory, empty league");
    for (const ScaleFigures& f : all)
        std::printf(" | %11.1f %27s", f.empty.peakMb, "");
    std::printf("\n%-46s", "data added / file size (goal <= 2)");
    for (const ScaleFigures& f : all)
        std::printf(" | %5.1f / %4.1f = %4.2f %16s", f.startup.peakMb - f.empty.peakMb, f.fileMb,
                    (f.startup.peakMb - f.empty.peakMb) / f.fileMb, "");
    std::printf("\n\n! marks a click over 16 ms at its worst, or questions answered slower than "
                "by SQLite (median)\n");
}

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && qstrcmp(argv[1], "--window") == 0)
        return runWindow(QString::fromLocal8Bit(argv[2]), sinceMain);
    const bool clicks = argc >= 3 && qstrcmp(argv[1], "--clicks") == 0;
    if ((argc == 3 || argc == 4) && (clicks || qstrcmp(argv[1], "--handlers") == 0))
        return runHandlers(QString::fromLocal8Bit(argv[2]),
                           argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString(), clicks);

    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 3 && arguments[1] == u"--phases")
        return runPhases(arguments[2]);
    const QString mdbExport = QStandardPaths::findExecutable(QStringLiteral("mdb-export"));
    if (mdbExport.isEmpty())
        fail(QStringLiteral("mdb-export (Debian mdbtools) is not installed"));
    // --startup: start-up and memory only, without the handlers (the longer part).
    const bool startupOnly = arguments.contains(u"--startup"_qs);
    std::vector<ScaleFigures> all;
    for (const int scale : {1, 10}) {
        std::fprintf(stderr, "measuring the demo league x%d...\n", scale);
        all.push_back(measure(scale, mdbExport, !startupOnly));
    }
    printTable(all);
    return 0;
}
