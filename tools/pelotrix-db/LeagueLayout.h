// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Table.h"

#include <QString>
#include <vector>

// What a field's values must be beyond their type.
enum class FieldRule {
    None,
    Season,      // a season label of the league
    Matchday,    // two digits, from "01"
    MatchKey,    // the 12-character partido key
    ClubKey,     // a clave of equipos, in a partido key's three characters
    ClubKeyRef,  // names a clave of equipos
    ClubName,    // a nombre of equipos, unique there
    ClubNameRef, // names a nombre of equipos
    Score,       // goals of one side in one match, 0 to 99
};

struct LayoutField {
    Column column;
    bool nullable = false;
    FieldRule rule = FieldRule::None;
};

struct LayoutTable {
    QString name;
    std::vector<LayoutField> fields;

    std::vector<Column> columns() const;
};

// The six tables as pelotrix-db writes them: field order, types, text widths, which may be Null.
const std::vector<LayoutTable>& leagueLayout();

// The goals one side scores in a match.
constexpr int maxScore = 99;

// One of the league's season labels, "1929" to "1936" and "1940" to "2003".
bool isLeagueSeason(QStringView label);

// The smallest and largest whole number a numeric column holds.
qint64 columnMinimum(ColumnType type);
qint64 columnMaximum(ColumnType type);
