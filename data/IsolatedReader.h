#pragma once

#include "data/LeagueReader.h"

#include <functional>

// Reads a league file in a child process with a time limit: libmdb was not built to survive
// hostile files, so a crash or a hang while reading becomes an error naming the damaged file
// instead of taking the program down.
ReadResult readLeagueFileIsolated(const QString& path);

// The mechanism itself: runs `read` in a child process and hands back what it read. A crash,
// a non-zero exit or running past the time limit give the error "damaged" naming the file.
ReadResult readIsolated(const QString& path, const std::function<ReadResult()>& read,
                        int timeLimitMs);
