#pragma once

#include "data/LeagueReader.h"

#include <functional>

// Reads a league file in a child process with a time limit: libmdb was not built to survive
// hostile files, so a crash or a hang while reading becomes an error naming the damaged file
// instead of taking the program down.
// The header is checked first, in this process: a file that is plainly no Jet database never
// reaches libmdb.
ReadResult readLeagueFileIsolated(const QString& path);

// What start-up reads: the file read as above, then its tables checked against the league's
// schema (a field of the wrong kind comes back as an error naming the file).
ReadResult openLeagueDatabase(const QString& path);

// The mechanism itself: runs `read` in a child process and hands back what it read. A crash,
// a non-zero exit or running past the time limit give the error "damaged" naming the file.
ReadResult readIsolated(const QString& path, const std::function<ReadResult()>& read,
                        int timeLimitMs);
