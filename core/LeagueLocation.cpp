// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LeagueLocation.h"

#include <QFileInfo>

// Pairs a league's database path with its folder, either by adding the fixed file name to a folder
// or by splitting a file's absolute path.
LeagueLocation LeagueLocation::inFolder(const QString& folder) {
    return {folder + QStringLiteral("/futbol.mdb"), folder};
}

LeagueLocation LeagueLocation::ofFile(const QString& file) {
    const QFileInfo info(file);
    return {info.absoluteFilePath(), info.absolutePath()};
}

LeagueLocation LeagueLocation::fromArguments(const QStringList& arguments,
                                             const QString& programFolder) {
    // A size of 1 is the program's name alone; arguments after the file are ignored.
    return arguments.size() > 1 ? ofFile(arguments[1]) : inFolder(programFolder);
}
