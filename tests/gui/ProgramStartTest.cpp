// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/LeagueFixture.h"

#include <QFile>
#include <QProcess>
#include <QTest>

// The program itself, run on a folder whose database cannot be used: it says why on standard
// error and ends with a failure status by itself, never showing the window (which would keep
// it running).
class ProgramStartTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void failingStart_data();
    void failingStart();
    void namedFileFailingStart_data();
    void namedFileFailingStart();
};

namespace {

// The data table carries these as int, and failingStart casts them back for its switch.
enum class Damage { NoFile, NotADatabase, Truncated, MissingTable, MissingField };

} // namespace

void ProgramStartTest::failingStart_data() {
    QTest::addColumn<int>("damage");
    QTest::addColumn<QString>("reason");

    // The reason is a piece of text the error output must contain. For a missing table or field it
    // is the name of what was removed, so a general failure message is not enough.
    QTest::newRow("no futbol.mdb") << int(Damage::NoFile) << "No se encuentra";
    QTest::newRow("not a database") << int(Damage::NotADatabase) << "futbol.mdb";
    QTest::newRow("cut short") << int(Damage::Truncated) << "futbol.mdb";
    QTest::newRow("missing table") << int(Damage::MissingTable) << "tempotot";
    QTest::newRow("missing field") << int(Damage::MissingField) << "estadio";
}

void ProgramStartTest::failingStart() {
    QFETCH(int, damage);
    QFETCH(QString, reason);

    LeagueFixture fixture;
    fixture.addClub(1, "Athletic", "Athletic Club", "San Mamés");
    const QString database = fixture.path(QStringLiteral("futbol.mdb"));
    switch (Damage(damage)) {
    // Nothing has called write() yet, so the folder holds no database.
    case Damage::NoFile:
        break;
    case Damage::NotADatabase: {
        QFile file(database);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file exists and can be read, but its content is no database, which separates this
        // case from a missing file.
        file.write(QByteArray(8192, 'x'));
        break;
    }
    case Damage::Truncated: {
        // write() returns an error text, and an empty one means success. A complete database is
        // written first and then halved, so its beginning is still genuine.
        QCOMPARE(fixture.write(), QString());
        QFile file(database);
        QVERIFY(file.resize(file.size() / 2));
        break;
    }
    case Damage::MissingTable:
        // The table is taken out before writing, so the file is well formed and lacks just this
        // one part. The field below is handled the same way.
        fixture.removeTable(QStringLiteral("tempotot"));
        QCOMPARE(fixture.write(), QString());
        break;
    case Damage::MissingField:
        fixture.removeField(QStringLiteral("equipos"), QStringLiteral("estadio"));
        QCOMPARE(fixture.write(), QString());
        break;
    }

    // The program looks for its database in its own folder.
    const QString program = fixture.path(QStringLiteral("pelotrix"));
    // PELOTRIX_BIN_DIR must name the folder of the built program. If it is unset, the copy looks
    // for /pelotrix and this check fails.
    QVERIFY(QFile::copy(qEnvironmentVariable("PELOTRIX_BIN_DIR") + QStringLiteral("/pelotrix"),
                        program));
    QProcess process;
    process.start(program, {});
    QVERIFY(process.waitForStarted());
    // The wait ends after 60 seconds, so a program that stays open fails the test instead of
    // blocking it.
    QVERIFY2(process.waitForFinished(60000), "the program kept running: a window was shown");
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    // An exit code means something only after a normal exit, so a crash is ruled out before the
    // code is checked.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY(process.exitCode() != 0);
    // The message must give the full path, and the captured output is printed when it does not.
    QVERIFY2(errors.contains(database), qPrintable(errors));
    QVERIFY2(errors.contains(reason), qPrintable(errors));
    // Errors belong on standard error alone.
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
}

// `pelotrix FILE` says the same of the file it was given, wherever the program is.
void ProgramStartTest::namedFileFailingStart_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no such file") << false << "No se encuentra";
    QTest::newRow("not a database") << true << "liga.mdb";
}

void ProgramStartTest::namedFileFailingStart() {
    QFETCH(bool, exists);
    QFETCH(QString, reason);
    LeagueFixture fixture;
    const QString database = fixture.path(QStringLiteral("liga.mdb"));
    if (exists) {
        QFile file(database);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(8192, 'x'));
    }
    QProcess process;
    // The program is started from where it was built, not copied beside the database, so only the
    // argument can lead it to this file.
    process.start(qEnvironmentVariable("PELOTRIX_BIN_DIR") + QStringLiteral("/pelotrix"),
                  {database});
    QVERIFY(process.waitForStarted());
    QVERIFY2(process.waitForFinished(60000), "the program kept running: a window was shown");
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY(process.exitCode() != 0);
    QVERIFY2(errors.contains(database), qPrintable(errors));
    QVERIFY2(errors.contains(reason), qPrintable(errors));
}

// The test itself needs no window system connection, as it only starts the program and reads its
// output.
QTEST_GUILESS_MAIN(ProgramStartTest)
#include "ProgramStartTest.moc"
