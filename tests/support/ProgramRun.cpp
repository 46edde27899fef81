#include "tests/support/ProgramRun.h"

#include <QProcess>
#include <csignal>

QString runsUntilTerminated(const QString& program) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(program, {});
    if (!process.waitForStarted())
        return QStringLiteral("%1 did not start").arg(program);
    if (process.waitForFinished(2000))
        return QStringLiteral("%1 ended at start-up: %2")
            .arg(program, QString::fromLocal8Bit(process.readAllStandardError()));
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    if (!process.waitForFinished(30000))
        return QStringLiteral("%1 did not end on SIGTERM").arg(program);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("%1 ended with status %2").arg(program).arg(process.exitCode());
    return {};
}
