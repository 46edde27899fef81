// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// `cmake --install` of this build into a temporary prefix, and the installed program run on
// its demo league.
class InstallTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void programFolderHoldsTheLeague();
    void desktopEntryAndIcons();
    void installedProgramStartsAndEnds();

private:
    // Takes a path relative to the prefix, such as "bin/pelotrix", and gives the full one.
    QString installed(const QString& path) const { return QDir(m_prefix.path()).filePath(path); }

    // Removed with its contents when the test object goes, so the tree installed once serves every
    // test.
    QTemporaryDir m_prefix;
};

// A failure or skip in here makes Qt Test pass over the other tests, which can therefore rely on a
// finished install.
void InstallTest::initTestCase() {
    QVERIFY(m_prefix.isValid());
    const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
    if (cmake.isEmpty())
        QSKIP("cmake is not on the PATH");
    // The build tree is the parent of the folder named by PELOTRIX_BIN_DIR, so the variable has to
    // be set for the run.
    const QString buildDir = QDir(qEnvironmentVariable("PELOTRIX_BIN_DIR")).filePath(u".."_qs);
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(cmake, {QStringLiteral("--install"), buildDir, QStringLiteral("--prefix"),
                          m_prefix.path()});
    QVERIFY(install.waitForFinished(120000));
    // The exit code means nothing after a crash, so the exit status is checked first. The channels
    // are merged so that the message shows the error output too.
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
             install.readAll().constData());
}

void InstallTest::programFolderHoldsTheLeague() {
    const QDir folder(installed(QStringLiteral("lib/pelotrix")));
    QVERIFY(QFileInfo(folder.filePath(u"pelotrix"_qs)).isExecutable());
    // QFileInfo gives size 0 for a missing file, so this catches absence as well as emptiness.
    QVERIFY(QFileInfo(folder.filePath(u"futbol.mdb"_qs)).size() > 0);
    QVERIFY(!folder.entryList({QStringLiteral("*.bmp")}, QDir::Files).isEmpty());
    QVERIFY(!folder.entryList({QStringLiteral("*.jpg")}, QDir::Files).isEmpty());
    // The command on the PATH is the program itself, so its folder is the league's.
    QCOMPARE(QFileInfo(installed(QStringLiteral("bin/pelotrix"))).canonicalFilePath(),
             QFileInfo(folder.filePath(u"pelotrix"_qs)).canonicalFilePath());
}

void InstallTest::desktopEntryAndIcons() {
    QSettings entry(installed(QStringLiteral("share/applications/pelotrix.desktop")),
                    QSettings::IniFormat);
    entry.beginGroup(QStringLiteral("Desktop Entry"));
    QCOMPARE(entry.value(u"Type"_qs).toString(), u"Application"_qs);
    QCOMPARE(entry.value(u"Icon"_qs).toString(), u"pelotrix"_qs);
    // A file manager opens an Access file with the program, which is given the file.
    QFile file(installed(QStringLiteral("share/applications/pelotrix.desktop")));
    // Read again as raw lines, because these two entries must match to the letter, down to the
    // closing semicolon.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QVERIFY(lines.contains("Exec=pelotrix %f"));
    QVERIFY(lines.contains("MimeType=application/x-msaccess;application/vnd.ms-access;"));
    for (const int size : {16, 32, 48, 64, 256}) {
        // An image that does not load is null and has size 0x0, so a missing or broken icon fails
        // the size comparison.
        const QImage icon(
            installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/pelotrix.png").arg(size)));
        QCOMPARE(icon.size(), QSize(size, size));
    }
}

void InstallTest::installedProgramStartsAndEnds() {
    // An empty text means the program started and ended as expected; otherwise it says what went
    // wrong.
    const QString problem = runsUntilTerminated(installed(QStringLiteral("bin/pelotrix")));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_GUILESS_MAIN(InstallTest)
#include "InstallTest.moc"
