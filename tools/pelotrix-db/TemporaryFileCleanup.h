// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <csignal>

// While it lives, SIGTERM, SIGINT and SIGHUP first remove the given file and then end the
// process as they would have, so that a write cut short leaves no hidden file behind.
// One at a time: the file's name is kept where the signal handler can reach it.
class TemporaryFileCleanup {
public:
    explicit TemporaryFileCleanup(const QByteArray& path);
    ~TemporaryFileCleanup();

    TemporaryFileCleanup(const TemporaryFileCleanup&) = delete;
    TemporaryFileCleanup& operator=(const TemporaryFileCleanup&) = delete;

private:
    static constexpr int signalCount = 3;
    struct sigaction m_previous[signalCount];
};
