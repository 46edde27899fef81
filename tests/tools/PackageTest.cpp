// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ProgramRun.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The Debian package of this build: what it holds, what it declares it needs, and the program
// started from the unpacked tree on its demo league.
class PackageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Builds the package once and fills m_package and m_contents for the tests below. If it fails
    // or skips, Qt Test does not run them.
    void initTestCase();
    void holdsTheProgramAndItsLeague_data();
    void holdsTheProgramAndItsLeague();
    void declaresWhatTheProgramLoads_data();
    void declaresWhatTheProgramLoads();
    void unpackedProgramStartsAndEnds();

private:
    QString dpkgDeb(const QStringList& arguments);

    // Holds the built package in "out" and the unpacked tree in "root", and is removed with the
    // test object.
    QTemporaryDir m_folder;
    QString m_package;
    // The listing printed by dpkg-deb --contents, one entry a line.
    QString m_contents;
};

// Gives the standard output, or an empty text if the command does not start, takes over a minute
// or ends with an error. Callers cannot tell a failure from a command that printed nothing.
QString PackageTest::dpkgDeb(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("dpkg-deb"), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

void PackageTest::initTestCase() {
    QVERIFY(m_folder.isValid());
    const QString cpack = QStandardPaths::findExecutable(QStringLiteral("cpack"));
    // dpkg-shlibdeps is not called from here; it is the tool CPack can use to work out the library
    // dependencies.
    if (cpack.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("dpkg-deb")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("dpkg-shlibdeps")).isEmpty())
        QSKIP(
            "cpack, dpkg-deb or dpkg-shlibdeps is missing (scripts/setup.sh --test installs them)");
    QProcess build;
    // cpack looks for its configuration in the working directory, so it has to run in the build
    // tree. The package itself goes to the temporary folder given with -B.
    build.setWorkingDirectory(QDir(qEnvironmentVariable("PELOTRIX_BIN_DIR")).filePath(u".."_qs));
    build.setProcessChannelMode(QProcess::MergedChannels);
    build.start(cpack, {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"),
                        m_folder.filePath(u"out"_qs)});
    QVERIFY(build.waitForFinished(240000));
    QVERIFY2(build.exitStatus() == QProcess::NormalExit && build.exitCode() == 0,
             build.readAll().constData());
    const QStringList packages =
        QDir(m_folder.filePath(u"out"_qs)).entryList({QStringLiteral("*.deb")}, QDir::Files);
    // With more than one package, taking the first would leave the others untested.
    QCOMPARE(packages.size(), 1);
    m_package = QDir(m_folder.filePath(u"out"_qs)).filePath(packages.first());
    m_contents = dpkgDeb({QStringLiteral("--contents"), m_package});
    QVERIFY(!m_contents.isEmpty());
}

void PackageTest::holdsTheProgramAndItsLeague_data() {
    QTest::addColumn<QString>("entry");
    // The blank in front and the line end behind tie the match to a whole path, so
    // "futbol.mdb.bak" could not pass for "futbol.mdb".
    QTest::newRow("program") << u" ./usr/lib/pelotrix/pelotrix\n"_qs;
    QTest::newRow("demo league") << u" ./usr/lib/pelotrix/futbol.mdb\n"_qs;
    // No path here: one file with this ending, anywhere in the package, is enough.
    QTest::newRow("a crest") << u".bmp\n"_qs;
    QTest::newRow("a photo") << u".jpg\n"_qs;
    // The listing shows a link as "name -> target". The target is relative, so it also holds in a
    // tree unpacked elsewhere.
    QTest::newRow("command on the PATH") << u" ./usr/bin/pelotrix -> ../lib/pelotrix/pelotrix\n"_qs;
    QTest::newRow("league tool") << u" ./usr/bin/pelotrix-db\n"_qs;
    QTest::newRow("desktop entry") << u" ./usr/share/applications/pelotrix.desktop\n"_qs;
    QTest::newRow("icon") << u" ./usr/share/icons/hicolor/256x256/apps/pelotrix.png\n"_qs;
}

void PackageTest::holdsTheProgramAndItsLeague() {
    QFETCH(QString, entry);
    QVERIFY2(m_contents.contains(entry), qPrintable(m_contents));
}

void PackageTest::declaresWhatTheProgramLoads_data() {
    QTest::addColumn<QString>("package");
    QTest::newRow("widgets") << u"libqt6widgets6"_qs;
    QTest::newRow("charts") << u"libqt6charts6"_qs;
    // Plugins and translations are loaded at run time and not linked, so a scan of the program's
    // libraries cannot find them and the package has to name them itself.
    QTest::newRow("platform plugins") << u"qt6-qpa-plugins"_qs;
    QTest::newRow("Spanish texts") << u"qt6-translations-l10n"_qs;
}

void PackageTest::declaresWhatTheProgramLoads() {
    QFETCH(QString, package);
    const QString depends =
        dpkgDeb({QStringLiteral("--field"), m_package, QStringLiteral("Depends")});
    QVERIFY2(depends.contains(package), qPrintable(depends));
}

void PackageTest::unpackedProgramStartsAndEnds() {
    const QString root = m_folder.filePath(u"root"_qs);
    QVERIFY(QDir().mkpath(root));
    QProcess unpack;
    // Extracting writes the files without installing the package: it needs no root rights and runs
    // none of its scripts.
    unpack.start(QStringLiteral("dpkg-deb"), {QStringLiteral("--extract"), m_package, root});
    QVERIFY(unpack.waitForFinished(60000));
    QCOMPARE(unpack.exitCode(), 0);
    // Started through the link in usr/bin, so the program must find its league from there too.
    const QString problem = runsUntilTerminated(QDir(root).filePath(u"usr/bin/pelotrix"_qs));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_GUILESS_MAIN(PackageTest)
#include "PackageTest.moc"
