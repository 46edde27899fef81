// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The league's seasons as four-digit texts, in order: "1929" to "1936" and "1940" to "2003"
// (no league was played from 1937 to 1939).
QStringList leagueSeasons();

// The matchdays a season box offers at start: "1" to "18".
QStringList startupMatchdays();
