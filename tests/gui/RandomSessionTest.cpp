// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/SessionTestBase.h"
#include "tools/pelotrix-db/DemoFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

// Random user actions over the demo league end in no crash (nor, in the sanitizer build, in
// any report), and memory settles: what the program holds at the end is within a tenth of
// what it held after the first thousand actions. PELOTRIX_RANDOM_ACTIONS and
// PELOTRIX_RANDOM_SEED choose another session.
class RandomSessionTest : public SessionTestBase {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void randomActionsLeaveNothingBehind();

private:
    QTemporaryDir m_dir;
};

namespace {

constexpr int defaultActions = 1500;
constexpr quint32 defaultSeed = 1929;
constexpr int settlingActions = 1000;
constexpr double allowedGrowth = 0.10;

int environmentNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

qint64 residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * ::sysconf(_SC_PAGESIZE) : 0;
}

// Deferred deletions and queued work run between actions, as in the event loop.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

void RandomSessionTest::initTestCase() {
    QVERIFY(m_dir.isValid());
    const QString written = writeDemoFolder(m_dir.path());
    QVERIFY2(written.isEmpty(), qPrintable(written));
}

void RandomSessionTest::randomActionsLeaveNothingBehind() {
    const int actions = environmentNumber("PELOTRIX_RANDOM_ACTIONS", defaultActions);
    const auto seed = static_cast<quint32>(environmentNumber("PELOTRIX_RANDOM_SEED", defaultSeed));
    const int baselineAt = actions > settlingActions ? settlingActions : actions / 2;
    QRandomGenerator random(seed);
    QVERIFY(openWindow(m_dir.path()));
    qint64 baseline = 0;
    for (int done = 1; done <= actions; ++done) {
        randomAction(random);
        if (done % 100 == 0)
            settle();
        QVERIFY2(window()->isVisible(), qPrintable(lastAction()));
        if (done == baselineAt) {
            settle();
            baseline = residentBytes();
        }
    }
    settle();
    const qint64 end = residentBytes();
    const double growth = baseline > 0 ? double(end - baseline) / double(baseline) : 0;
    qInfo("random session: %d actions, seed %u, resident memory %lld MiB after %d actions and "
          "%lld MiB at the end (%+.1f%%), %d messages shown",
          actions, seed, baseline >> 20, baselineAt, end >> 20, growth * 100,
          static_cast<int>(messages().size()));
    QVERIFY(baseline > 0);
    QVERIFY2(growth <= allowedGrowth, qPrintable(QString::number(growth * 100) + '%'));
}

QTEST_MAIN(RandomSessionTest)
#include "RandomSessionTest.moc"
