// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Generates the demo league into folder: futbol.mdb and the pictures beside it.
// Returns the reason it failed, or "".
QString writeDemoFolder(const QString& folder, int scale = 1);
