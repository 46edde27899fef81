// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LeagueLocation.h"

#include <QDir>
#include <QTest>

// Which league the program opens: the file named on its command line, or else futbol.mdb
// beside it; the pictures come from the league file's folder.
class LeagueLocationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fromArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("folder");
        // Relative names are resolved against the working folder of the test run, so the expected
        // paths are built from it.
        const QString cwd = QDir::currentPath();
        // The first argument is the program's own name and must not be taken for a league file.
        QTest::newRow("no file: the program's folder")
            << QStringList{"pelotrix"} << "/opt/pelotrix/futbol.mdb"
            << "/opt/pelotrix";
        // The blank in the file name is kept, and the folder is the file's, not the program's.
        QTest::newRow("an absolute file")
            << QStringList{"pelotrix", "/home/ana/ligas/liga 1990.mdb"}
            << "/home/ana/ligas/liga 1990.mdb"
            << "/home/ana/ligas";
        QTest::newRow("a file relative to the working folder")
            << QStringList{"pelotrix", "ligas/futbol.mdb"} << cwd + "/ligas/futbol.mdb"
            << cwd + "/ligas";
        // A bare file name still gives the full working folder, not an empty one.
        QTest::newRow("a file in the working folder")
            << QStringList{"pelotrix", "liga.mdb"} << cwd + "/liga.mdb" << cwd;
    }

    void fromArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, database);
        QFETCH(QString, folder);
        // The program's folder passed here should show up only in the row that names no file.
        const LeagueLocation league =
            LeagueLocation::fromArguments(arguments, QStringLiteral("/opt/pelotrix"));
        QCOMPARE(league.database, database);
        QCOMPARE(league.folder, folder);
    }
};

QTEST_GUILESS_MAIN(LeagueLocationTest)
#include "LeagueLocationTest.moc"
