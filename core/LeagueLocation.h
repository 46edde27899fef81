// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Where a league is: its database file and the league's folder, where its pictures are.
// Without a file named on the command line it is futbol.mdb in the program's folder; a file
// named there brings its own folder for the pictures.
struct LeagueLocation {
    QString database;
    QString folder;

    static LeagueLocation inFolder(const QString& folder);
    // A file name relative to the working folder, as a shell passes it.
    static LeagueLocation ofFile(const QString& file);
    // The program's arguments, its own name first: the first after it names the league file.
    static LeagueLocation fromArguments(const QStringList& arguments, const QString& programFolder);
};
