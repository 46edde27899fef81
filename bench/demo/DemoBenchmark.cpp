// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the demo league (tables, futbol.mdb, pictures) and reads the file back, at scale 1 and
// at ten times the goal and squad rows; each time is the best of a few runs.

#include "data/LeagueReader.h"
#include "tools/pelotrix-db/DemoLeague.h"
#include "tools/pelotrix-db/DemoPictures.h"
#include "tools/pelotrix-db/LeagueFileWriter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int runs = 3;

// Returns milliseconds of wall time. The starting value of 1e300 is above any real run, so the
// first run replaces it.
double bestOf(const std::function<void()>& work) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

// Zero stands for a name that no table has, so a misspelt name prints as an empty table and does
// not stop the run.
int rowsOf(const DemoLeague& league, const char* name) {
    for (const Table& table : league.tables()) {
        if (table.name() == QLatin1String(name))
            return table.rowCount();
    }
    return 0;
}

bool measure(int scale) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("futbol.mdb"));
    QString error;
    // Each run builds a league and destroys it again, so the time holds both; the league used
    // below is built once more, outside the clock.
    const double generate = bestOf([&] { DemoLeague league(scale); });
    const DemoLeague league(scale);
    const double write = bestOf([&] { error = writeLeagueFile(path, league.tables()); });
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    // At other scales the 0 is only a filler: the printf for the pictures is skipped there too.
    const double pictures =
        scale == 1 ? bestOf([&] { error = writeDemoPictures(league, dir.path()); }) : 0;
    bool readOk = true;
    const double read = bestOf([&] { readOk = readLeagueFile(path).ok(); });
    if (!readOk) {
        std::fprintf(stderr, "%s\n", qPrintable(readLeagueFile(path).error));
        return false;
    }
    std::printf("demo league x%-2d %6d matches %7d goal rows %7d squad rows %2d clubs %6.1f MB: "
                "generate %7.1f ms + write %7.1f ms",
                scale, rowsOf(league, "partidos"), rowsOf(league, "jugador"),
                rowsOf(league, "jugadore"), rowsOf(league, "equipos"),
                QFileInfo(path).size() / 1048576.0, generate, write);
    if (scale == 1)
        std::printf(" + pictures %6.1f ms", pictures);
    std::printf("   read back (readLeagueFile) %7.1f ms\n", read);
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    // Qt picks its platform plugin when the application object is made, so this has to come first;
    // with it the benchmark needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // A failure at scale 1 skips scale 10, and either failure gives exit status 1.
    return measure(1) && measure(10) ? 0 : 1;
}
