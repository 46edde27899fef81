#pragma once

#include "data/LeagueDatabase.h"

#include <QString>
#include <vector>

enum class FieldKind { Number, Text };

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

// Checks that every table and field is there with the kind of value it must hold.
// Returns the reason in Spanish (table and field named), or an empty text when all is well.
QString schemaProblem(const LeagueDatabase& database);
