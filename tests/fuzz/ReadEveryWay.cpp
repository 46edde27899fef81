// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/ReadEveryWay.h"

#include "data/LeagueReader.h"
#include "data/jet/Database.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Gives one input to the generic Jet database and to the league reader, and checks each answer as
// it comes. Both get the same made-up path, so that a non-empty error can be searched for it; a
// refusal that names the path is a good answer. A broken rule goes through mustHold, which ends
// the process.
const QString fileName = QStringLiteral("/liga/futbol.mdb");

void mustHold(bool kept, const char* what, const QString& detail = QString()) {
    if (kept)
        return;
    std::fprintf(stderr, "readEveryWay: %s %s\n", what, qPrintable(detail));
    // The abort signal is what libFuzzer takes for a crash.
    std::abort();
}

void checkError(const QString& error) {
    mustHold(error.isEmpty() || error.contains(fileName),
             "an error does not name the file:", error);
}

// Walks every cell, so that a value the reader built wrongly is touched.
void walk(const Table& table) {
    qsizetype characters = 0;
    for (int row = 0; row < table.rowCount(); ++row) {
        for (int column = 0; column < table.columnCount(); ++column) {
            const Value& value = table.at(row, column);
            if (value.isText())
                characters += value.toText().size();
        }
    }
    mustHold(characters >= 0, "texts of negative length");
}

} // namespace

void readEveryWay(QByteArrayView bytes) {
    jet::Database database;
    const QString opened = database.open(bytes, fileName);
    checkError(opened);
    if (opened.isEmpty()) {
        for (const QString& name : database.tableNames()) {
            jet::TableContents contents;
            const QString error = database.readTable(name, contents);
            checkError(error);
            // One unreadable table does not end the round: the others are still read.
            if (!error.isEmpty())
                continue;
            mustHold(contents.columns.size() == size_t(contents.table.columnCount()),
                     "a table's columns and their types differ in number:", name);
            walk(contents.table);
        }
    }
    const ReadResult league = readLeagueFromMemory(bytes, fileName);
    checkError(league.error);
    // Walked even after a failed read, so whatever tables the result holds then must be readable
    // too.
    for (const Table& table : league.database.tables())
        walk(table);
}
