// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LeagueDatabase.h"

#include <QString>
#include <vector>

// A name is a text that names a club, a player or a stadium; lists show names in a Spanish
// reader's order, other texts (keys, season labels, codes) in the order of their characters.
enum class FieldKind { Number, Text, Name };

struct FieldSpec {
    QString name;
    FieldKind kind;
};

struct TableSpec {
    QString name;
    std::vector<FieldSpec> fields;
};

// The six tables the browser reads and the fields it needs of each.
const std::vector<TableSpec>& leagueSchema();

// Whether a field of a league table holds names (names match without regard to case).
bool holdsNames(QStringView table, QStringView field);

// Checks that a table is there with every field of its spec, each with the kind of value it
// must hold. Returns the reason in Spanish, or an empty text when all is well.
QString tableProblem(const TableSpec& spec, const Table* table);

// Checks that every table and field is there with the kind of value it must hold.
// Returns the reason in Spanish (table and field named), or an empty text when all is well.
QString schemaProblem(const LeagueDatabase& database);
