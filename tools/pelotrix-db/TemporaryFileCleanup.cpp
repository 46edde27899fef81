// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pelotrix-db/TemporaryFileCleanup.h"

#include <cstring>
#include <unistd.h>

namespace {

constexpr int handledSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Filled before the handlers are set, so the handler reads a complete name.
char temporaryPath[4096];

void removeAndEnd(int signal) {
    ::unlink(temporaryPath);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

} // namespace

TemporaryFileCleanup::TemporaryFileCleanup(const QByteArray& path) {
    // A name that does not fit is not cut short: a shorter one could be another file.
    const size_t length = static_cast<size_t>(path.size());
    temporaryPath[0] = '\0';
    if (length < sizeof temporaryPath) {
        std::memcpy(temporaryPath, path.constData(), length);
        temporaryPath[length] = '\0';
    }
    struct sigaction action {};
    action.sa_handler = removeAndEnd;
    sigemptyset(&action.sa_mask);
    for (int s : handledSignals)
        sigaddset(&action.sa_mask, s);
    for (int i = 0; i < signalCount; ++i) {
        sigaction(handledSignals[i], nullptr, &m_previous[i]);
        // A signal the caller ignores (nohup) stays ignored.
        if (m_previous[i].sa_handler != SIG_IGN)
            sigaction(handledSignals[i], &action, nullptr);
    }
}

TemporaryFileCleanup::~TemporaryFileCleanup() {
    for (int i = 0; i < signalCount; ++i)
        sigaction(handledSignals[i], &m_previous[i], nullptr);
    temporaryPath[0] = '\0';
}
