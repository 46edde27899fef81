// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ProgramRun.h"

#include "tests/support/VirtualScreen.h"

#include <QProcess>
#include <csignal>

// The program runs on its own virtual screen and is judged in steps: screen, start, window,
// signal, exit. The first step that fails ends the run with its message.
QString runsUntilTerminated(const QString& program) {
    // Declared before the process, so it is destroyed after it: the screen outlives the program
    // that draws on it.
    const VirtualScreen screen;
    if (!screen.error().isEmpty())
        return screen.error();
    QProcess process;
    process.setProcessEnvironment(screen.environment());
    process.start(program, {});
    if (!process.waitForStarted())
        return QStringLiteral("%1 did not start").arg(program);
    // The start-up error box has the window's title too, and SIGTERM then ends with status 1.
    if (!screen.waitForWindow(QStringLiteral("El Pelotrix"), 60000))
        return QStringLiteral("%1 showed no window: %2")
            .arg(program, QString::fromLocal8Bit(process.readAllStandardError()));
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    if (!process.waitForFinished(30000))
        return QStringLiteral("%1 did not end on SIGTERM").arg(program);
    // A program killed by the signal itself does not count as a normal exit.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("%1 ended with status %2").arg(program).arg(process.exitCode());
    return {};
}
