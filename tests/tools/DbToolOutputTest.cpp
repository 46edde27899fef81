// SPDX-License-Identifier: GPL-3.0-or-later
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// pelotrix-db on a terminal without a desktop session prints only what it means to say.
class DbToolOutputTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The second column tells whether standard error must stay empty; the row where it is false
    // must name equipos.csv there instead.
    void printsOnlyItsOwnText_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("quiet");
        QTest::newRow("--help") << QStringList{"--help"} << true;
        QTest::newRow("demo") << QStringList{"demo"} << true;
        QTest::newRow("build from a missing folder") << QStringList{"build", "nowhere"} << false;
    }

    void printsOnlyItsOwnText() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, quiet);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // --help takes no path; the others get one inside the temporary folder as their last
        // argument, league for demo and out.mdb for build.
        if (arguments.first() != u"--help")
            arguments.append(dir.filePath(arguments.first() == u"demo" ? "league" : "out.mdb"));
        // The source folder is placed in the new, empty temporary folder, so it is missing
        // wherever the test is started from.
        if (arguments.first() == u"build")
            arguments[1] = dir.filePath(arguments[1]);
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The child would inherit the test's environment, so the variables a desktop session sets
        // are taken out.
        for (const char* name :
             {"XDG_RUNTIME_DIR", "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(name));
        tool.setProcessEnvironment(environment);
        // PELOTRIX_BIN_DIR must name the folder that holds the program.
        tool.start(qEnvironmentVariable("PELOTRIX_BIN_DIR") + QStringLiteral("/pelotrix-db"),
                   arguments);
        QVERIFY(tool.waitForFinished(120000));
        const QString errors = QString::fromUtf8(tool.readAllStandardError());
        QVERIFY2(!errors.contains(QStringLiteral("XDG_RUNTIME_DIR")), qPrintable(errors));
        if (quiet)
            QVERIFY2(errors.isEmpty(), qPrintable(errors));
        else
            QVERIFY2(errors.contains(QStringLiteral("equipos.csv")), qPrintable(errors));
    }
};

QTEST_GUILESS_MAIN(DbToolOutputTest)
#include "DbToolOutputTest.moc"
