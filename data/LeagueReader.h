#pragma once

#include "data/LeagueDatabase.h"

#include <QString>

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
