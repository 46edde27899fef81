// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pelotrix-db/LeagueLayout.h"

#include "core/LeagueSeasons.h"

#include <limits>

namespace {

// Describes the six league tables as data, so that code which checks or writes them can go by one
// definition. The small builders text(), number() and nullable() make the fields that
// leagueLayout() puts together once and hands out by reference. LayoutTable::columns() reduces a
// table to its plain columns, while the season test and the column limits answer the checks that a
// type alone cannot.
LayoutField text(const char* name, int width, FieldRule rule = FieldRule::None) {
    return {{QString::fromLatin1(name), ColumnType::Text, width}, false, rule};
}

LayoutField number(const char* name, ColumnType type, FieldRule rule = FieldRule::None) {
    return {{QString::fromLatin1(name), type, 0}, false, rule};
}

// Works on its own copy, so it can wrap a text() or number() call inside the layout below.
LayoutField nullable(LayoutField field) {
    field.nullable = true;
    return field;
}

} // namespace

// Keeps the field order but drops the nullable flag and the rule, which Column does not get from
// here.
std::vector<Column> LayoutTable::columns() const {
    std::vector<Column> result;
    for (const LayoutField& field : fields)
        result.push_back(field.column);
    return result;
}

const std::vector<LayoutTable>& leagueLayout() {
    constexpr int nameWidth = 50;
    // Built on the first call and kept until the program ends, so references to it stay valid.
    // Each field is given as name, type or width, then rule; without a rule it is FieldRule::None.
    static const std::vector<LayoutTable> layout = {
        {QStringLiteral("equipos"),
         {number("clave", ColumnType::Integer, FieldRule::ClubKey),
          text("nombre", nameWidth, FieldRule::ClubName), nullable(text("completo", 100)),
          nullable(text("estadio", nameWidth))}},
        {QStringLiteral("partidos"),
         {text("partido", 12, FieldRule::MatchKey),
          number("casa", ColumnType::Integer, FieldRule::Score),
          number("fuera", ColumnType::Integer, FieldRule::Score)}},
        {QStringLiteral("temporad"),
         {text("temporada", 4, FieldRule::Season),
          text("equipo", nameWidth, FieldRule::ClubNameRef),
          nullable(number("puesto", ColumnType::Integer)), number("puntos", ColumnType::Integer),
          number("gf", ColumnType::Integer), number("gc", ColumnType::Integer),
          nullable(text("Incidencia", 10))}},
        {QStringLiteral("jugador"),
         {text("temp", 4, FieldRule::Season), text("jorn", 2, FieldRule::Matchday),
          number("equipo", ColumnType::Integer, FieldRule::ClubKeyRef), text("nombre", nameWidth),
          number("gol", ColumnType::Integer, FieldRule::Score)}},
        {QStringLiteral("jugadore"),
         {text("nombre", nameWidth), nullable(text("anos", 4, FieldRule::Season)),
          nullable(text("equipo", nameWidth, FieldRule::ClubNameRef))}},
        {QStringLiteral("tempotot"),
         {number("puesto", ColumnType::Integer), text("equipo", nameWidth, FieldRule::ClubNameRef),
          number("puntos", ColumnType::Long), number("gf", ColumnType::Long),
          number("gc", ColumnType::Long), number("temporadas", ColumnType::Integer)}},
    };
    return layout;
}

bool isLeagueSeason(QStringView label) {
    // The list is made once. The label must match exactly: "1929" is found, "29" or "1929 " is
    // not.
    static const QStringList seasons = leagueSeasons();
    return seasons.contains(label);
}

// Byte is unsigned, Integer has 16 bits, and the default branch gives the 32-bit limit. The result
// is a qint64, so a number too large for the column can be compared without overflow.
qint64 columnMinimum(ColumnType type) {
    switch (type) {
    case ColumnType::Byte:
        return 0;
    case ColumnType::Integer:
        return std::numeric_limits<qint16>::min();
    default:
        return std::numeric_limits<qint32>::min();
    }
}

// The upper end of the same ranges: 32768 is too large for an Integer column but fits a Long one.
qint64 columnMaximum(ColumnType type) {
    switch (type) {
    case ColumnType::Byte:
        return 255;
    case ColumnType::Integer:
        return std::numeric_limits<qint16>::max();
    default:
        return std::numeric_limits<qint32>::max();
    }
}
