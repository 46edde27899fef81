#pragma once

// SIGTERM and SIGINT (the desktop session ending, Ctrl+C in a terminal) end the program the
// way closing the window does: the event loop returns and the program exits with status 0.
// Call once, after the application object exists.
void quitOnTerminationSignals();
