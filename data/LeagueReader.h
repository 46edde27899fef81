// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LeagueDatabase.h"
#include "data/LeagueSchema.h"

#include <QByteArrayView>
#include <QString>
#include <span>

// What reading a league file gives: the tables, or the reason it could not be read.
struct ReadResult {
    LeagueDatabase database;
    QString error; // Spanish, names the file and what is wrong; empty on success

    bool ok() const { return error.isEmpty(); }
};

// Reads the six league tables (every column of numbers or texts of each) of a Jet3 or Jet4
// file, in this process, over a read-only map of the file. Missing tables or fields, damaged
// files and files that are not Jet databases come back as errors, never as crashes.
ReadResult readLeagueFile(const QString& path);

// The same over the bytes of a whole file; path only names it in messages.
ReadResult readLeagueFromMemory(QByteArrayView bytes, const QString& path);

// The same for some of the tables, in the order given: the first problem met is the error.
ReadResult readLeagueTables(const QString& path, std::span<const TableSpec> tables);
