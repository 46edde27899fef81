// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// SIGTERM, SIGINT and SIGHUP (the desktop session ending, Ctrl+C, the terminal closing) end
// the program at every moment, however many arrive.
//
// Until the window is up they end it at once with status 1: while the file is read or the
// start-up error box waits there is nothing to save, and neither may keep the program alive.
// Call first thing in main, before anything that takes time.
void endOnTerminationSignals();

// From here on they end it the way closing the window does: the event loop returns and the
// program exits with status 0. Call once, after the application object exists and the window
// is built.
void quitOnTerminationSignals();
