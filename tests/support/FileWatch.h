// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Watches one file or folder with inotify from its construction on, whoever touches it
// (this process or a child): how it was opened and closed, written, or its attributes
// changed. A folder's events carry the names of the files inside it.
class FileWatch {
public:
    explicit FileWatch(const QString& path);
    ~FileWatch();
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

    struct Events {
        int opened = 0;
        int closedAfterReading = 0; // closed by someone that had not opened it for writing
        int closedAfterWriting = 0; // closed by someone that had opened it for writing
        int modified = 0;
        int attributesChanged = 0;
        QStringList namesOpened; // inside a watched folder
    };

    bool isValid() const { return m_watch >= 0; }
    // Everything that happened since the last call.
    Events take();

private:
    int m_fd = -1;
    int m_watch = -1;
};
