// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// An X screen of its own (Xvfb) for a test that starts the program on a real display, where a
// modal box waits for its answer as it would on a desktop. Ended with the object.
class VirtualScreen {
public:
    VirtualScreen();
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    // Why the screen could not start; empty once it runs.
    const QString& error() const { return m_error; }

    // An environment with this screen as the display, for a program started on it.
    QProcessEnvironment environment() const;

    // Waits until a window of that title is mapped on the screen.
    bool waitForWindow(const QString& title, int timeoutMs) const;
    // The screen's windows as xwininfo lists them, to tell what a failing test saw.
    QString windows() const;

private:
    QString windowInfo(const QStringList& arguments) const;

    QProcess m_server;
    QString m_display;
    QString m_error;
};
