// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <vector>

class SqliteLeague;
class WindowDriver;
class WindowState;
struct HeaviestCases;

// One handler of one view on its heaviest case: what brings the view there (once, and before
// each run), the user's action that runs the handler, and the handler's questions alone, put
// to the record sets (the core functions the view calls, without its widgets) and to SQLite.
struct HandlerCase {
    QString name;
    std::function<void()> setUp;
    std::function<void()> beforeEachRun;
    std::function<void()> act;
    std::function<void(WindowState&)> recordSets;
    std::function<void(SqliteLeague&)> sqlite;
};

// Every view's handlers; `queries` is the record sets' own state, apart from the window's.
std::vector<HandlerCase> handlerCases(WindowDriver& window, const HeaviestCases& heaviest,
                                      WindowState& queries);
