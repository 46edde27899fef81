// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The pipe's writing end once the event loop reads the other one; until then, none. Any thread
// may take the signal.
std::atomic<int> quitPipe = -1;
static_assert(std::atomic<int>::is_always_lock_free, "read in a signal handler");

void onSignal(int) {
    const int fd = quitPipe.load();
    if (fd < 0)
        ::_exit(1);
    // Non-blocking: when the pipe is full the loop has a byte waiting already, and a flood of
    // signals must never stop the thread it interrupts.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    errno = savedErrno;
}

} // namespace

void endOnTerminationSignals() {
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

void quitOnTerminationSignals() {
    int fds[2];
    if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0)
        return; // the signals go on ending the program with status 1
    auto* notifier =
        new QSocketNotifier(fds[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, QCoreApplication::instance(),
                     [fd = fds[0]] {
                         char bytes[64];
                         while (::read(fd, bytes, sizeof bytes) > 0) {
                         }
                         QCoreApplication::quit();
                     });
    quitPipe.store(fds[1]);
}
