// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LeagueDatabase.h"

#include <QString>
#include <QVariant>
#include <initializer_list>
#include <map>

struct sqlite3;
struct sqlite3_stmt;

// The league's six tables in an SQLite database in memory, with an index on every field (and
// key slice) the views search: what a developer would reach for instead of record sets.
// Beside them, `palabras`: every word of every club and player name without case and accents
// (`palabra`, indexed), with its `nombre` and `club` (1 for a club, 0 for a player), for the
// search box; and the collation `es`, names in Spanish order as the lists show them.
class SqliteLeague {
public:
    explicit SqliteLeague(const LeagueDatabase& database);
    ~SqliteLeague();
    SqliteLeague(const SqliteLeague&) = delete;
    SqliteLeague& operator=(const SqliteLeague&) = delete;

    // Runs a query with its parameters, reads every column of every row as the views read
    // fields, and returns the rows' first columns (for the next question).
    QStringList rows(const char* sql, std::initializer_list<QVariant> parameters);
    // The same, keeping every column of every row.
    QList<QStringList> table(const char* sql, std::initializer_list<QVariant> parameters);
    // The first column of the first row, as a number; 0 without one.
    int number(const char* sql, std::initializer_list<QVariant> parameters);

private:
    void execute(const QString& sql);
    void addNameWords(const LeagueDatabase& database);
    // Runs the query and hands each row's fields, read as texts, to `row`.
    template <class Row>
    void each(const char* sql, std::initializer_list<QVariant> parameters, Row row);

    sqlite3* m_db = nullptr;
    std::map<const char*, sqlite3_stmt*> m_statements;
};
