// SPDX-License-Identifier: GPL-3.0-or-later
#include "RoundTripTables.h"

#include <algorithm>

namespace {

// Builds the six league tables as fixed rows and generated ones, chosen to hit the limits of each
// column type and of the row layout. One builder makes each table, and only the club table depends
// on the Jet version. The builders are combined in a fixed order, and a separate function drops
// one table from such a list by name.
Value text(const QString& value) {
    return Value::text(value);
}

Value number(double value) {
    return Value::number(value);
}

// Holds 68 rows for Jet3 and 69 for Jet4, which gets one extra row with letters from other
// scripts. The keys of the generated rows, 100 to 159, stay clear of 251, 255, 508 and 511 further
// down.
Table clubs(JetVersion version) {
    Table table(QStringLiteral("Equipos"), {{QStringLiteral("clave"), ColumnType::Integer},
                                            {QStringLiteral("nombre"), ColumnType::Text, 50},
                                            {QStringLiteral("completo"), ColumnType::Text, 255},
                                            {QStringLiteral("estadio"), ColumnType::Text, 255}});
    table.appendRow({number(1), text(QStringLiteral("Atlético")),
                     text(QStringLiteral("Club Atlético de Madrid")),
                     text(QStringLiteral("Vicente Calderón"))});
    // Null and empty text sit side by side here, and the next row has them the other way round, so
    // both columns are tried with both values.
    table.appendRow({number(2), text(QStringLiteral("Campeón")), Value(), text(QString())});
    table.appendRow(
        {number(-7), text(QStringLiteral("O'Donnell \"el Grande\"")), text(QString()), Value()});
    // 32767 is the highest 16-bit signed number; the lowest, -32768, comes with the Jet4 row
    // below.
    table.appendRow({number(32767), text(QStringLiteral("Ñandú ÀÉÎÕÜ àéîõü ç €")),
                     text(QStringLiteral("«Peña» – “comillas” ‘simples’")), Value()});
    if (version == JetVersion::Jet4)
        table.appendRow({number(-32768), text(QStringLiteral("Москва")),
                         text(QStringLiteral("東京 Ελλάδα ქართული")),
                         text(QStringLiteral("Łódź"))});
    // Rows from about 40 to over 500 bytes: Jet3 needs a jump table past 255, with and
    // without its dummy entry.
    for (int i = 0; i < 60; ++i) {
        // Lengths run from 1 to 255, the width of the column, and are never 0: i = 0 gives one
        // "a", and i = 7 gives 259 % 255 + 1 = 5 times "h".
        const QString full = QString(1 + (i * 37) % 255, QChar(u'a' + i % 26));
        // This length may be 0 and goes up to 255: i = 5 gives 265 % 256 = 9. The differing
        // factors make the two texts grow and shrink out of step, which varies the row sizes.
        const QString stadium = QString((i * 53) % 256, QChar(u'é'));
        table.appendRow({number(100 + i), text(QStringLiteral("Club %1").arg(i)), text(full),
                         i % 7 == 0 ? Value() : text(stadium)});
    }
    // Jet3 rows whose data end just short of a 256-byte boundary, so that the offsets behind
    // them cross it: the jump table then has its dummy entry.
    for (const int dataEnd : {251, 255, 508, 511}) {
        const QString name = QStringLiteral("Borde %1").arg(dataEnd);
        // One text holds at most 255 characters, so the two longer rows need a full stadium as
        // well to reach their length.
        const int stadium = dataEnd > 256 ? 255 : 0;
        // What remains after the 3, the name and the stadium goes to this text. For 251 that is
        // 251 - 3 - 9 - 0 = 239, and for 511 it is 511 - 3 - 9 - 255 = 244, so it stays within the
        // column's 255. The sum counts one byte per character, as in Windows-1252; a change to the
        // name's text shifts this length and keeps the end in place.
        const int full = dataEnd - 3 - static_cast<int>(name.size()) - stadium;
        table.appendRow({number(dataEnd), text(name), text(QString(full, QChar(u'ü'))),
                         text(QString(stadium, QChar(u'x')))});
    }
    return table;
}

Table matches() {
    Table table(QStringLiteral("partidos"), {{QStringLiteral("partido"), ColumnType::Text, 12},
                                             {QStringLiteral("casa"), ColumnType::Byte},
                                             {QStringLiteral("fuera"), ColumnType::Byte}});
    // The keys mix zero and blank padding within one text: season 1929, matchday 01, home "001",
    // away "  2". Each is exactly 12 characters, the full column. 0 and 255 are the ends of the
    // Byte range.
    table.appendRow({text(QStringLiteral("192901001  2")), number(0), number(255)});
    table.appendRow({text(QStringLiteral("192901  7001")), Value(), number(3)});
    table.appendRow({text(QStringLiteral("200338007 07")), number(12), Value()});
    return table;
}

Table seasons() {
    Table table(QStringLiteral("TEMPORAD"), {{QStringLiteral("Temporada"), ColumnType::Text, 4},
                                             {QStringLiteral("equipo"), ColumnType::Text, 50},
                                             {QStringLiteral("puesto"), ColumnType::Integer},
                                             {QStringLiteral("puntos"), ColumnType::Integer},
                                             {QStringLiteral("gf"), ColumnType::Integer},
                                             {QStringLiteral("gc"), ColumnType::Integer},
                                             {QStringLiteral("Incidencia"), ColumnType::Text, 10}});
    // Across the three rows the last column holds Null, empty text and a letter, and the numbers
    // include zeros and negatives.
    table.appendRow({text(QStringLiteral("1929")), text(QStringLiteral("Atlético")), number(1),
                     number(-3), number(40), number(0), Value()});
    table.appendRow({text(QStringLiteral("1930")), text(QStringLiteral("Campeón")), Value(),
                     number(0), number(0), number(99), text(QString())});
    table.appendRow({text(QStringLiteral("2003")), text(QStringLiteral("O'Donnell \"el Grande\"")),
                     number(20), number(100), number(-1), number(7), text(QStringLiteral("D"))});
    return table;
}

// Every value is computed from the row index, so the same count always gives the same table.
Table goals(int rows) {
    Table table(QStringLiteral("jugador"), {{QStringLiteral("temp"), ColumnType::Text, 4},
                                            {QStringLiteral("jorn"), ColumnType::Text, 2},
                                            {QStringLiteral("equipo"), ColumnType::Integer},
                                            {QStringLiteral("nombre"), ColumnType::Text, 50},
                                            {QStringLiteral("gol"), ColumnType::Byte},
                                            {QStringLiteral("minuto"), ColumnType::Long}});
    table.reserveRows(rows);
    for (int i = 0; i < rows; ++i) {
        // Seasons cycle from 1929 to 2003, since i % 75 is at most 74.
        const QString season = QString::number(1929 + i % 75);
        // Padded to two digits, as the column is text of width 2: i = 0 gives "01" and i = 37
        // gives "38".
        const QString day = QStringLiteral("%1").arg(1 + i % 38, 2, 10, QLatin1Char('0'));
        // The club runs from -5 to 34. Goals are Null in every eleventh row, beginning with the
        // first, and otherwise cover 0 to 255. The last column changes sign with the index: 3
        // gives -3000 and 4 gives 280000. That product is computed as int and fits for up to 30680
        // rows.
        table.appendRow({text(season), text(day), number(i % 40 - 5),
                         text(QStringLiteral("Jugador Núñez %1").arg(i)),
                         i % 11 == 0 ? Value() : number(i % 256),
                         number(i % 2 ? -i * 1000 : i * 70000)});
    }
    return table;
}

Table squads() {
    Table table(QStringLiteral("jugadore"), {{QStringLiteral("nombre"), ColumnType::Text, 50},
                                             {QStringLiteral("anos"), ColumnType::Text, 4},
                                             {QStringLiteral("equipo"), ColumnType::Text, 50}});
    table.appendRow({text(QStringLiteral("Zarra")), text(QStringLiteral("1950")),
                     text(QStringLiteral("Atlético"))});
    // Null in both columns here, empty text in both in the next row.
    table.appendRow({text(QStringLiteral("D'Alessandro")), Value(), Value()});
    table.appendRow({text(QStringLiteral("Müller")), text(QString()), text(QString())});
    return table;
}

Table allTime() {
    Table table(QStringLiteral("tempotot"), {{QStringLiteral("puesto"), ColumnType::Long},
                                             {QStringLiteral("equipo"), ColumnType::Text, 50},
                                             {QStringLiteral("puntos"), ColumnType::Long},
                                             {QStringLiteral("gf"), ColumnType::Long},
                                             {QStringLiteral("gc"), ColumnType::Long},
                                             {QStringLiteral("temporadas"), ColumnType::Double}});
    // The two ends of the 32-bit signed range, in columns of type Long.
    table.appendRow({number(1), text(QStringLiteral("Atlético")), number(2147483647),
                     number(-2147483648.0), number(0), number(0.5)});
    table.appendRow({number(2), text(QStringLiteral("Campeón")), number(-1), Value(), number(3),
                     number(-2.25)});
    // 0.1 + 0.2 is not exactly 0.3 as a double, so a loss in the last digits would show.
    table.appendRow({number(3), text(QString()), number(0), number(1), Value(), number(0.1 + 0.2)});
    table.appendRow({Value(), Value(), Value(), Value(), Value(), Value()});
    // -1e300 is far outside the range of a single-precision number and only survives as a double.
    table.appendRow(
        {number(5), text(QStringLiteral("x")), number(5), number(5), number(5), number(-1e300)});
    return table;
}

} // namespace

std::vector<Table> roundTripTables(JetVersion version, int goalRows) {
    return {clubs(version), matches(), seasons(), goals(goalRows), squads(), allTime()};
}

std::vector<Table> withoutTable(std::vector<Table> tables, const QString& name) {
    // Case is ignored, so "temporad" removes "TEMPORAD". A name that matches nothing leaves the
    // list as it was. The list is a by-value parameter, so a caller's own copy keeps its tables.
    std::erase_if(tables, [&name](const Table& table) {
        return table.name().compare(name, Qt::CaseInsensitive) == 0;
    });
    return tables;
}
