#pragma once

#include <QString>

// Starts an installed copy of the program offscreen, gives it two seconds (a start-up that
// fails ends at once with status 1, one that succeeds runs until told to end), then sends
// SIGTERM. Returns what went wrong, or an empty text when it ran and ended with status 0.
QString runsUntilTerminated(const QString& program);
