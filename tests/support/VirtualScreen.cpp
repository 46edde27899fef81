// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/VirtualScreen.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <csignal>
#include <sys/prctl.h>

VirtualScreen::VirtualScreen() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    // xwininfo is needed later, for the window queries, but its absence is told here through
    // error() rather than as an empty answer or a timeout then.
    if (xvfb.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty()) {
        m_error = QStringLiteral("Xvfb or xwininfo is missing (scripts/setup.sh --test)");
        return;
    }
    // The server picks a free display and writes its number on the descriptor given. Without
    // -noreset it resets each time its last client leaves, and refuses the next program then.
    m_server.start(xvfb,
                   {QStringLiteral("-noreset"), QStringLiteral("-displayfd"), QStringLiteral("1"),
                    QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                    QStringLiteral("0"), QStringLiteral("1366x768x24")});
    // The number may arrive in pieces, so the line break marks its end; the 30 seconds apply to
    // each wait, and a server that exits ends the loop too.
    QByteArray number;
    while (!number.contains('\n') && m_server.waitForReadyRead(30000))
        number += m_server.readAllStandardOutput();
    if (!number.contains('\n')) {
        m_error = QStringLiteral("Xvfb did not start: ") +
                  QString::fromLocal8Bit(m_server.readAllStandardError());
        return;
    }
    // The text "7\n" becomes the display name ":7".
    m_display = u':' + QString::fromLatin1(number.trimmed());
}

VirtualScreen::~VirtualScreen() {
    m_server.terminate();
    if (!m_server.waitForFinished(5000))
        m_server.kill();
}

QProcessEnvironment VirtualScreen::environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    return environment;
}

// A timeout, a failed start or a non-zero exit code gives an empty text, which waitForWindow()
// takes as no match and tries again.
QString VirtualScreen::windowInfo(const QStringList& arguments) const {
    QProcess info;
    info.start(QStringLiteral("xwininfo"),
               QStringList{QStringLiteral("-display"), m_display} + arguments);
    if (!info.waitForFinished(10000) || info.exitCode() != 0)
        return QString();
    return QString::fromUtf8(info.readAllStandardOutput());
}

QString VirtualScreen::windows() const {
    return windowInfo({QStringLiteral("-root"), QStringLiteral("-tree")});
}

bool VirtualScreen::waitForWindow(const QString& title, int timeoutMs) const {
    // Every window of that title, in the tree's lines `0x200006 "El Pelotrix": (…) …`.
    const QRegularExpression named(
        u"^\\s*(0x[0-9a-f]+) \"%1\":"_qs.arg(QRegularExpression::escape(title)),
        QRegularExpression::MultilineOption);
    // The time is checked between rounds: a timeout of 0 returns false without looking, and a slow
    // xwininfo call can carry the wait past the limit.
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // The tree also lists windows that are not mapped, so each id found under the title is
        // asked for its map state.
        for (const QRegularExpressionMatch& match : named.globalMatch(windows())) {
            if (windowInfo({QStringLiteral("-id"), match.captured(1)})
                    .contains(u"Map State: IsViewable"))
                return true;
        }
        QThread::msleep(50);
    }
    return false;
}
