#pragma once

#include "data/LeagueReader.h"

#include <functional>
#include <vector>

// Reads a league file in child processes with a time limit, so that a crash or a hang while
// reading becomes an error naming the damaged file instead of taking the program down. Each
// table is read by a child of its own, all at once, so the whole read takes as long as its
// largest table.
ReadResult readLeagueFileIsolated(const QString& path);

// What start-up reads: the file read as above, then its tables checked against the league's
// schema (a field of the wrong kind comes back as an error naming the file).
ReadResult openLeagueDatabase(const QString& path);

// The mechanism itself: runs `read` in a child process and hands back what it read. A crash,
// a non-zero exit or running past the time limit give the error "damaged" naming the file.
ReadResult readIsolated(const QString& path, const std::function<ReadResult()>& read,
                        int timeLimitMs);

// The same for several reads, each in a child of its own, all under the one time limit: the
// tables of every read in order, or the error of the first read (in order) that failed, so
// the answer is the one the reads would give one after the other.
ReadResult readIsolatedInParallel(const QString& path,
                                  const std::vector<std::function<ReadResult()>>& reads,
                                  int timeLimitMs);
