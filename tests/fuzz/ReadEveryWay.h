// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

// Reads bytes as a Jet file every way there is: the generic database (open, list the tables,
// read each with every column) and the league read start-up makes. Ends the process with a
// report on stderr when an answer breaks what every answer must keep: an error names the
// file, a table holds a value for each of its columns in each row. A crash, a hang or a
// sanitizer report in the reader ends it too; nothing else does.
void readEveryWay(QByteArrayView bytes);
