// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/LeagueFixture.h"
#include "tests/support/VirtualScreen.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>

// The program itself told to end by SIGTERM, SIGINT or SIGHUP, once or in a flood, at each
// moment of its life: it always ends, with status 1 before its window is up and 0 once it
// is, as closing the window does. The error box and the window are on a real (virtual)
// screen, where a modal box waits for its answer.
class TerminationSignalsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void endsAtEveryMoment_data();
    void endsAtEveryMoment();

private:
    LeagueFixture m_league;
    QTemporaryDir m_noLeague;
    std::unique_ptr<VirtualScreen> m_screen;
};

namespace {

enum class Moment { Reading, ErrorBox, Window };

// Whether the process has a handler set for the signal, in the kernel's own account.
bool handles(qint64 pid, int signal) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const quint64 bit = quint64(1) << (signal - 1);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) & bit) != 0;
    }
    return false;
}

bool copyProgramTo(const QString& folder) {
    return QFile::copy(qEnvironmentVariable("PELOTRIX_BIN_DIR") + QStringLiteral("/pelotrix"),
                       QDir(folder).filePath(QStringLiteral("pelotrix")));
}

} // namespace

void TerminationSignalsTest::initTestCase() {
    m_league.addClub(1, "Athletic", "Athletic Club", "San Mamés");
    m_league.addClub(2, "Barcelona", "F.C. Barcelona", "Les Corts");
    m_league.addMatch(LeagueFixture::matchKey("1929", 1, 1, 2), 3, 1);
    QCOMPARE(m_league.write(), QString());
    QVERIFY(copyProgramTo(m_league.folder()));
    QVERIFY(copyProgramTo(m_noLeague.path())); // no futbol.mdb: the error box
    m_screen = std::make_unique<VirtualScreen>();
}

void TerminationSignalsTest::endsAtEveryMoment_data() {
    QTest::addColumn<int>("moment");
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("status");

    const struct {
        Moment moment;
        const char* name;
        int status;
    } moments[] = {{Moment::Reading, "reading", 1},
                   {Moment::ErrorBox, "error box", 1},
                   {Moment::Window, "window", 0}};
    const struct {
        int signal;
        const char* name;
    } kinds[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
    for (const auto& moment : moments) {
        for (const auto& signal : kinds) {
            QTest::addRow("%s, %s", moment.name, signal.name)
                << int(moment.moment) << signal.signal << 1 << moment.status;
        }
        // More than a pipe or a socket holds, should a handler write a byte for each.
        QTest::addRow("%s, a flood of SIGINT", moment.name)
            << int(moment.moment) << SIGINT << 300000 << moment.status;
    }
}

void TerminationSignalsTest::endsAtEveryMoment() {
    QFETCH(int, moment);
    QFETCH(int, signal);
    QFETCH(int, count);
    QFETCH(int, status);

    QProcess program;
    if (Moment(moment) != Moment::Reading) {
        QVERIFY2(m_screen->error().isEmpty(), qPrintable(m_screen->error()));
        program.setProcessEnvironment(m_screen->environment());
    }
    const QString folder =
        Moment(moment) == Moment::ErrorBox ? m_noLeague.path() : m_league.folder();
    program.start(QDir(folder).filePath(QStringLiteral("pelotrix")), {});
    QVERIFY(program.waitForStarted());
    const auto pid = static_cast<pid_t>(program.processId());

    if (Moment(moment) == Moment::Reading) {
        // The handlers are set first thing, well before the file is read and the window built,
        // so the signal arrives while the program starts.
        const QDeadlineTimer deadline(60000);
        while (!handles(pid, signal))
            QVERIFY2(!deadline.hasExpired(), "the program set no handler");
    } else {
        if (!m_screen->waitForWindow(QStringLiteral("El Pelotrix"), 60000)) {
            program.kill();
            program.waitForFinished();
            QFAIL(qPrintable(QStringLiteral("no window came up; the screen held:\n") +
                             m_screen->windows() + QStringLiteral("\nthe program said: ") +
                             QString::fromUtf8(program.readAllStandardError())));
        }
    }
    // Until it is reaped the process stays a zombie, so the flood can never reach another one.
    for (int sent = 0; sent < count; ++sent)
        ::kill(pid, signal);

    const bool ended = program.waitForFinished(30000);
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(ended, "the program kept running");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    if (Moment(moment) == Moment::ErrorBox)
        QVERIFY2(errors.contains(QStringLiteral("No se encuentra")), qPrintable(errors));
    else
        QVERIFY2(!errors.contains(QStringLiteral("pelotrix:")), qPrintable(errors));
}

QTEST_GUILESS_MAIN(TerminationSignalsTest)
#include "TerminationSignalsTest.moc"
