// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/speed/SqliteLeague.h"

#include "core/NameSearch.h"
#include "data/Collation.h"

#include <QSet>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>
#include <utility>

namespace {

// Copies the league's tables into an SQLite database in memory and answers SQL questions from it
// as lists of texts. The constructor does all the writing: tables and rows first, then the
// indexes, the word table for name searches and the planner's statistics. Afterwards rows(),
// table() and number() all go through each(), which keeps one prepared statement per question and
// runs it again with new parameters. An SQL error that is checked for ends the process here with
// SQLite's message, so callers get no error value to handle.
[[noreturn]] void failed(sqlite3* db, const QString& what) {
    std::fprintf(stderr, "sqlite: %s: %s\n", qPrintable(what), sqlite3_errmsg(db));
    std::exit(1);
}

// The searched fields: the same conditions as the record sets, case-insensitive texts and
// the key slices of `partido` read as numbers.
const char* const indexes[] = {
    "CREATE INDEX equipos_nombre ON equipos(nombre COLLATE NOCASE)",
    "CREATE INDEX equipos_clave ON equipos(clave)",
    "CREATE INDEX partidos_season ON partidos(substr(partido, 1, 4))",
    "CREATE INDEX partidos_matchday ON partidos(substr(partido, 1, 6))",
    "CREATE INDEX partidos_home ON partidos(CAST(substr(partido, 7, 3) AS INTEGER))",
    "CREATE INDEX partidos_away ON partidos(CAST(substr(partido, 10, 3) AS INTEGER))",
    "CREATE INDEX temporad_equipo ON temporad(equipo COLLATE NOCASE)",
    "CREATE INDEX temporad_temporada ON temporad(temporada)",
    "CREATE INDEX jugador_temp_nombre ON jugador(temp, nombre COLLATE NOCASE)",
    "CREATE INDEX jugador_temp_jorn_equipo ON jugador(temp, jorn, equipo)",
    "CREATE INDEX jugador_equipo_temp ON jugador(equipo, temp)",
    "CREATE INDEX jugador_nombre ON jugador(nombre COLLATE NOCASE)",
    "CREATE INDEX jugadore_anos_equipo ON jugadore(anos, equipo COLLATE NOCASE)",
    "CREATE INDEX jugadore_nombre ON jugadore(nombre COLLATE NOCASE)",
};

// Only an int is bound as a number; any other type goes in as text. The difference matters in SQL:
// a test such as `?2 = 0` holds for the number 0 but not for the text '0'. SQLite copies the text
// at once, because toString() returns a temporary that is gone after the call.
void bind(sqlite3_stmt* statement, int index, const QVariant& value) {
    if (value.typeId() == QMetaType::Int)
        sqlite3_bind_int(statement, index, value.toInt());
    else
        sqlite3_bind_text16(statement, index, value.toString().utf16(),
                            static_cast<int>(value.toString().size() * 2), SQLITE_TRANSIENT);
}

// SQLite gives the lengths in bytes and the texts without a terminator, so each is halved to count
// UTF-16 units: 10 bytes are 5 units.
int compareNames(void*, int sizeA, const void* a, int sizeB, const void* b) {
    return compareTexts(QStringView(static_cast<const char16_t*>(a), sizeA / 2),
                        QStringView(static_cast<const char16_t*>(b), sizeB / 2), TextOrder::Names);
}

} // namespace

SqliteLeague::SqliteLeague(const LeagueDatabase& database) {
    if (sqlite3_open(":memory:", &m_db) != SQLITE_OK)
        failed(m_db, QStringLiteral("open"));
    // One transaction spans the whole load; otherwise each INSERT would be a transaction of its
    // own.
    execute(QStringLiteral("BEGIN"));
    for (const Table& table : database.tables()) {
        QStringList names;
        QStringList marks;
        for (const Column& column : table.columns()) {
            // NUMERIC makes SQLite store a whole double as an integer. A 3 bound as 3.0 is then
            // read back as the text "3", which toInt() accepts, and not as "3.0", which it would
            // turn into 0.
            names.append(column.name + (isNumeric(column.type) ? QStringLiteral(" NUMERIC")
                                                               : QStringLiteral(" TEXT")));
            marks.append(QStringLiteral("?"));
        }
        execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(table.name(), names.join(u',')));
        const QByteArray insert = QStringLiteral("INSERT INTO %1 VALUES (%2)")
                                      .arg(table.name(), marks.join(u','))
                                      .toUtf8();
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, insert.constData(), -1, &statement, nullptr) != SQLITE_OK)
            failed(m_db, QString::fromUtf8(insert));
        for (int row = 0; row < table.rowCount(); ++row) {
            for (int column = 0; column < table.columnCount(); ++column) {
                // The text is bound without a copy, so the table's values must stay in place until
                // the row has been stepped.
                const Value& value = table.at(row, column);
                if (value.isNumber())
                    sqlite3_bind_double(statement, column + 1, value.toNumber());
                else if (value.isText())
                    sqlite3_bind_text16(statement, column + 1, value.textView().utf16(),
                                        static_cast<int>(value.textView().size() * 2),
                                        SQLITE_STATIC);
                else
                    sqlite3_bind_null(statement, column + 1);
            }
            sqlite3_step(statement);
            // A reset keeps the old bindings, so every column is bound anew for each row, an empty
            // one explicitly as NULL; otherwise it would repeat the value of the row before.
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
    }
    // Built once the rows are in, so that the inserts need not update fourteen indexes row by row.
    for (const char* index : indexes)
        execute(QString::fromLatin1(index));
    addNameWords(database);
    execute(QStringLiteral("COMMIT"));
    // Comes last, so that the planner's statistics describe the filled tables and all the indexes.
    execute(QStringLiteral("ANALYZE"));
}

// Registers `es` on this connection, then fills `palabras` with one row per word, each carrying
// the full name it came from. It runs inside the constructor's transaction.
void SqliteLeague::addNameWords(const LeagueDatabase& database) {
    if (sqlite3_create_collation16(m_db, u"es", SQLITE_UTF16, nullptr, compareNames) != SQLITE_OK)
        failed(m_db, QStringLiteral("collation es"));
    execute(QStringLiteral("CREATE TABLE palabras (palabra TEXT, nombre TEXT, club INTEGER)"));
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(m_db, "INSERT INTO palabras VALUES (?, ?, ?)", -1, &insert, nullptr) !=
        SQLITE_OK)
        failed(m_db, QStringLiteral("palabras"));
    for (const auto& [name, club] : {std::pair{u"equipos", 1}, std::pair{u"jugadore", 0}}) {
        const Table& table = *database.table(name);
        const int nombre = table.columnIndex(u"nombre");
        // A name found in many rows is split only once. The set is new for each table, so a name
        // borne by both a club and a player is entered for both.
        QSet<QString> done;
        for (int row = 0; row < table.rowCount(); ++row) {
            const QString text = table.at(row, nombre).toText();
            if (text.isEmpty() || done.contains(text))
                continue;
            done.insert(text);
            for (const QString& word : NameSearch::foldedWords(text)) {
                bind(insert, 1, word);
                bind(insert, 2, text);
                sqlite3_bind_int(insert, 3, club);
                sqlite3_step(insert);
                sqlite3_reset(insert);
            }
        }
    }
    sqlite3_finalize(insert);
    execute(QStringLiteral("CREATE INDEX palabras_palabra ON palabras(palabra)"));
}

SqliteLeague::~SqliteLeague() {
    // Statements go before the connection: sqlite3_close() refuses to close while any is left.
    for (const auto& [sql, statement] : m_statements)
        sqlite3_finalize(statement);
    sqlite3_close(m_db);
}

// For statements whose rows, if any, are not wanted. The SQL itself is what failed() prints with
// the error.
void SqliteLeague::execute(const QString& sql) {
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK)
        failed(m_db, sql);
}

template <class Row>
void SqliteLeague::each(const char* sql, std::initializer_list<QVariant> parameters, Row row) {
    // Each question is prepared once, as a program would keep its statements.
    sqlite3_stmt*& statement = m_statements[sql];
    // The map compares the address of `sql`, not its characters. A question must therefore be a
    // string that stays in place unchanged, such as a literal; another text at the same address
    // would run the old statement.
    if (!statement && sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK)
        failed(m_db, QString::fromUtf8(sql));
    // A statement must be reset before it can be bound again. Clearing then turns any parameter
    // that this call leaves out into NULL instead of its last value.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    int index = 1;
    for (const QVariant& parameter : parameters)
        bind(statement, index++, parameter);
    QStringList fields;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        // Every field is read as a text, as the views read them into their lists.
        fields.clear();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // The text is fetched before its length, since this call may convert the value to
            // UTF-16 and the byte count must be that of the converted text. NULL becomes a null
            // QString.
            const auto* text =
                static_cast<const char16_t*>(sqlite3_column_text16(statement, column));
            fields.append(
                text ? QString::fromUtf16(text, sqlite3_column_bytes16(statement, column) / 2)
                     : QString());
        }
        row(fields);
    }
}

QStringList SqliteLeague::rows(const char* sql, std::initializer_list<QVariant> parameters) {
    QStringList first;
    each(sql, parameters, [&first](const QStringList& fields) { first.append(fields.value(0)); });
    return first;
}

QList<QStringList> SqliteLeague::table(const char* sql,
                                       std::initializer_list<QVariant> parameters) {
    QList<QStringList> all;
    // All rows are copied before the call returns, so the caller may then ask the same question
    // again, even recursively, though both uses share one statement.
    each(sql, parameters, [&all](const QStringList& fields) { all.append(fields); });
    return all;
}

// The query runs to its end even though one field is used. NULL or a text that is not a whole
// number also gives 0.
int SqliteLeague::number(const char* sql, std::initializer_list<QVariant> parameters) {
    const QStringList found = rows(sql, parameters);
    return found.isEmpty() ? 0 : found.first().toInt();
}
