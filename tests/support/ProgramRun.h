// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Starts an installed copy of the program on a virtual screen, waits for its window (a
// start-up that succeeds runs until told to end), then sends SIGTERM. Returns what went
// wrong, or an empty text when it ran and ended with status 0.
QString runsUntilTerminated(const QString& program);
