// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/Unprivileged.h"

#include <QByteArray>
#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t nobody = 65534;

} // namespace

bool runningAsRoot() {
    return ::geteuid() == 0;
}

QString asUnprivilegedUser(const std::function<QString()>& run) {
    if (!runningAsRoot())
        return run();
    int fds[2];
    if (::pipe(fds) != 0)
        return QStringLiteral("no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        // The group has to go first, since after setuid() the process no longer has the right to
        // change it.
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            ::_exit(2);
        const QByteArray text = run().toUtf8();
        const bool sent = ::write(fds[1], text.constData(), text.size()) == text.size();
        ::_exit(sent ? 0 : 3);
    }
    ::close(fds[1]);
    // The pipe is emptied before the wait: a text larger than its buffer keeps the child in
    // write() until someone reads.
    QByteArray received;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        received.append(buffer, got);
    }
    ::close(fds[0]);
    int status = 0;
    while (child > 0 && ::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A failed fork also ends here: with the write end closed the loop saw the end at once, and
    // child is -1.
    if (child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("the unprivileged child failed");
    return QString::fromUtf8(received);
}
