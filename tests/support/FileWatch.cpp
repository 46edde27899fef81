// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/FileWatch.h"

#include <QFile>
#include <sys/inotify.h>
#include <unistd.h>

// Lets the kernel queue inotify events from construction on and turns them into counts when take()
// empties the queue. The descriptor does not block, so take() returns at once when nothing waits,
// and closing it in the destructor ends the watch. If set-up fails, isValid() is false.
FileWatch::FileWatch(const QString& path) {
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd >= 0)
        m_watch = ::inotify_add_watch(m_fd, QFile::encodeName(path).constData(),
                                      IN_OPEN | IN_CLOSE_WRITE | IN_CLOSE_NOWRITE | IN_MODIFY |
                                          IN_ATTRIB);
}

FileWatch::~FileWatch() {
    if (m_fd >= 0)
        ::close(m_fd);
}

FileWatch::Events FileWatch::take() {
    Events events;
    // Aligned because the bytes are read in place as inotify_event records.
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t got = m_fd >= 0 ? ::read(m_fd, buffer, sizeof buffer) : -1;
        if (got <= 0)
            return events;
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->mask & IN_OPEN) {
                ++events.opened;
                if (event->len > 0)
                    events.namesOpened.append(QFile::decodeName(event->name));
            }
            events.closedAfterReading += (event->mask & IN_CLOSE_NOWRITE) ? 1 : 0;
            events.closedAfterWriting += (event->mask & IN_CLOSE_WRITE) ? 1 : 0;
            events.modified += (event->mask & IN_MODIFY) ? 1 : 0;
            events.attributesChanged += (event->mask & IN_ATTRIB) ? 1 : 0;
            // Records vary in length: the fixed part is followed by len bytes of name.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}
