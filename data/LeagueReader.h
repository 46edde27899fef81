#pragma once

#include "data/LeagueDatabase.h"
#include "data/LeagueSchema.h"

#include <QString>
#include <span>

// What reading a league file gives: the tables, or the reason it could not be read.
struct ReadResult {
    LeagueDatabase database;
    QString error; // Spanish, names the file and what is wrong; empty on success

    bool ok() const { return error.isEmpty(); }
};

// Reads the six league tables (every column of each) of a Jet3 or Jet4 file with libmdb.
// The file is opened read-only. Missing tables or fields and files that are not Jet
// databases come back as errors, never as crashes.
ReadResult readLeagueFile(const QString& path);

// The same for some of the tables, in the order given: the first problem met is the error.
ReadResult readLeagueTables(const QString& path, std::span<const TableSpec> tables);
