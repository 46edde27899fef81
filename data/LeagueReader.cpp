// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LeagueReader.h"

#include "data/LeagueReading.h"

// Each entry point builds a temporary LeagueReading and finishes it in one expression, so the call
// returns only once its table threads have ended.
ReadResult readLeagueFile(const QString& path) {
    return LeagueReading(path).finish();
}

ReadResult readLeagueFromMemory(QByteArrayView bytes, const QString& path) {
    return LeagueReading(bytes, path).finish();
}

ReadResult readLeagueTables(const QString& path, std::span<const TableSpec> tables) {
    return LeagueReading(path, tables).finish();
}
