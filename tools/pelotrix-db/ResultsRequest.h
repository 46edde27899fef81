// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// What `pelotrix-db results` is asked to do.
struct ResultsRequest {
    QString matchesPath;
    QString outputPath;
    QString finalTablesPath;         // empty: every table derived
    QMap<QString, int> pointsPerWin; // season label -> points for a win
};

// Reads the words after "results": <matches.csv> <out.mdb>, then in any order
// --tables <file.csv> and --win-points <season>[-<season>]=<points>, the latter as often as
// wanted. Returns the reason in Spanish when they cannot be read, or "".
QString parseResultsRequest(const QStringList& words, ResultsRequest& request);
