// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pelotrix-db/TemporaryFileCleanup.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/wait.h>
#include <unistd.h>

class TemporaryFileCleanupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A signal that ends the writer half way takes the hidden file with it, and still ends
    // the process by that signal.
    void signalRemovesTheFile_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void signalRemovesTheFile() {
        QFETCH(int, signal);
        QTemporaryDir dir;
        const QString path = dir.filePath(".futbol.mdb.XXXXXX");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            const TemporaryFileCleanup cleanup(QFile::encodeName(path));
            ::raise(signal);
            _exit(0); // not reached
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), signal);
        QVERIFY(!QFile::exists(path));
    }

    // Once the file is written and renamed, the signals are as they were.
    void endsWithTheWrite() {
        QTemporaryDir dir;
        const QString path = dir.filePath("futbol.mdb");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::signal(SIGTERM, SIG_IGN);
            { const TemporaryFileCleanup cleanup(QFile::encodeName(path)); }
            ::raise(SIGTERM);
            _exit(7);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 7);
        QVERIFY(QFile::exists(path));
    }
};

QTEST_GUILESS_MAIN(TemporaryFileCleanupTest)
#include "TemporaryFileCleanupTest.moc"
