// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LeagueSchema.h"

// Holds the list of tables and fields that a league file is checked against, and the checks
// themselves. leagueSchema() builds the list on its first call and returns the same vector from
// then on, so spans and references into it stay valid. holdsNames() looks a field up in it, while
// schemaProblem() runs tableProblem() on one spec after another and reports the first problem in
// list order.
const std::vector<TableSpec>& leagueSchema() {
    static const std::vector<TableSpec> schema = {
        {u"equipos"_qs,
         {{u"clave"_qs, FieldKind::Number},
          {u"nombre"_qs, FieldKind::Name},
          {u"completo"_qs, FieldKind::Name},
          {u"estadio"_qs, FieldKind::Name}}},
        {u"partidos"_qs,
         {{u"partido"_qs, FieldKind::Text},
          {u"casa"_qs, FieldKind::Number},
          {u"fuera"_qs, FieldKind::Number}}},
        {u"temporad"_qs,
         {{u"temporada"_qs, FieldKind::Text},
          {u"equipo"_qs, FieldKind::Name},
          {u"puesto"_qs, FieldKind::Number},
          {u"puntos"_qs, FieldKind::Number},
          {u"gf"_qs, FieldKind::Number},
          {u"gc"_qs, FieldKind::Number},
          {u"Incidencia"_qs, FieldKind::Text}}},
        {u"jugador"_qs,
         {{u"temp"_qs, FieldKind::Text},
          {u"jorn"_qs, FieldKind::Text},
          {u"equipo"_qs, FieldKind::Number},
          {u"nombre"_qs, FieldKind::Name},
          {u"gol"_qs, FieldKind::Number}}},
        {u"jugadore"_qs,
         {{u"nombre"_qs, FieldKind::Name},
          {u"anos"_qs, FieldKind::Text},
          {u"equipo"_qs, FieldKind::Name}}},
        {u"tempotot"_qs,
         {{u"puesto"_qs, FieldKind::Number},
          {u"equipo"_qs, FieldKind::Name},
          {u"puntos"_qs, FieldKind::Number},
          {u"gf"_qs, FieldKind::Number},
          {u"gc"_qs, FieldKind::Number},
          {u"temporadas"_qs, FieldKind::Number}}},
    };
    return schema;
}

bool holdsNames(QStringView table, QStringView field) {
    // A table or field outside the schema gives false, just like a field of kind Text or Number.
    for (const TableSpec& spec : leagueSchema()) {
        if (spec.name.compare(table, Qt::CaseInsensitive) != 0)
            continue;
        for (const FieldSpec& fieldSpec : spec.fields) {
            if (fieldSpec.name.compare(field, Qt::CaseInsensitive) == 0)
                return fieldSpec.kind == FieldKind::Name;
        }
    }
    return false;
}

QString tableProblem(const TableSpec& spec, const Table* table) {
    if (!table)
        return QStringLiteral("falta la tabla «%1»").arg(spec.name);
    // Fields are checked in spec order and the first problem ends the check; within one field, a
    // missing column comes before a wrong kind. Columns that the spec does not name are not looked
    // at.
    for (const FieldSpec& field : spec.fields) {
        const int index = table->columnIndex(field.name);
        if (index < 0)
            return QStringLiteral("a la tabla «%1» le falta el campo «%2»")
                .arg(spec.name, field.name);
        const bool numeric = isNumeric(table->columns()[index].type);
        // Text and Name count alike here, since only being numeric is compared. A numeric column
        // under a Name field gives true against false and is reported as having to be «de texto».
        if (numeric != (field.kind == FieldKind::Number))
            return QStringLiteral("el campo «%2» de la tabla «%1» debe ser %3")
                .arg(spec.name, field.name,
                     field.kind == FieldKind::Number ? QStringLiteral("numérico")
                                                     : QStringLiteral("de texto"));
    }
    return QString();
}

QString schemaProblem(const LeagueDatabase& database) {
    for (const TableSpec& spec : leagueSchema()) {
        if (QString problem = tableProblem(spec, database.table(spec.name)); !problem.isEmpty())
            return problem;
    }
    return QString();
}
