// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LeagueOpening.h"
#include "tests/support/FileWatch.h"
#include "tests/support/SessionTestBase.h"
#include "tests/support/Unprivileged.h"
#include "tools/pelotrix-db/DemoFolder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

// The program never changes the league file: after a session that runs every handler of
// every view over the demo league, the file holds the same bytes and modification time, and
// it was only ever opened for reading although it could have been written.
class ReadOnlySessionTest : public SessionTestBase {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void aWholeSessionLeavesTheFileAsItWas();
    void aFileNobodyMayWriteOpens();

private:
    QTemporaryDir m_dir;
    QString m_path;
};

namespace {

QByteArray contentHash(const QString& path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (file.open(QIODevice::ReadOnly))
        hash.addData(&file);
    return hash.result();
}

// To the nanosecond, where the file system keeps it.
QString modificationTime(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return QString();
    return QStringLiteral("%1.%2").arg(status.st_mtim.tv_sec).arg(status.st_mtim.tv_nsec);
}

} // namespace

void ReadOnlySessionTest::initTestCase() {
    QVERIFY(m_dir.isValid());
    // The unprivileged reader must reach the file.
    QVERIFY(QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner | QFileDevice::ExeOther));
    const QString written = writeDemoFolder(m_dir.path());
    QVERIFY2(written.isEmpty(), qPrintable(written));
    m_path = m_dir.filePath(QStringLiteral("futbol.mdb"));
}

void ReadOnlySessionTest::aWholeSessionLeavesTheFileAsItWas() {
    QVERIFY(QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const QByteArray bytes = contentHash(m_path);
    const QString modified = modificationTime(m_path);
    FileWatch watch(m_path);
    QVERIFY(watch.isValid());

    QVERIFY(openWindow(m_dir.path()));
    const int actions = workEveryControl({QStringLiteral("a"), QStringLiteral("Ma")});
    QVERIFY2(actions > 100, qPrintable(QString::number(actions)));
    QVERIFY(openWindow(m_dir.path()));

    const FileWatch::Events events = watch.take();
    QVERIFY(events.opened >= 2);
    QCOMPARE(events.closedAfterReading, events.opened);
    QCOMPARE(events.closedAfterWriting, 0);
    QCOMPARE(events.modified, 0);
    QCOMPARE(events.attributesChanged, 0);
    QCOMPARE(contentHash(m_path), bytes);
    QCOMPARE(modificationTime(m_path), modified);
}

// As root, write permission stops no one: the file is then read by a user it does stop.
void ReadOnlySessionTest::aFileNobodyMayWriteOpens() {
    QVERIFY(QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                              QFileDevice::ReadOther));
    const QString error = asUnprivilegedUser([this] { return openLeagueDatabase(m_path).error; });
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(openWindow(m_dir.path()));
}

QTEST_MAIN(ReadOnlySessionTest)
#include "ReadOnlySessionTest.moc"
