#include "data/LeagueSchema.h"

const std::vector<TableSpec>& leagueSchema() {
    static const std::vector<TableSpec> schema = {
        {"equipos",
         {{"clave", FieldKind::Number},
          {"nombre", FieldKind::Text},
          {"completo", FieldKind::Text},
          {"estadio", FieldKind::Text}}},
        {"partidos",
         {{"partido", FieldKind::Text}, {"casa", FieldKind::Number}, {"fuera", FieldKind::Number}}},
        {"temporad",
         {{"temporada", FieldKind::Text},
          {"equipo", FieldKind::Text},
          {"puesto", FieldKind::Number},
          {"puntos", FieldKind::Number},
          {"gf", FieldKind::Number},
          {"gc", FieldKind::Number},
          {"Incidencia", FieldKind::Text}}},
        {"jugador",
         {{"temp", FieldKind::Text},
          {"jorn", FieldKind::Text},
          {"equipo", FieldKind::Number},
          {"nombre", FieldKind::Text},
          {"gol", FieldKind::Number}}},
        {"jugadore",
         {{"nombre", FieldKind::Text}, {"anos", FieldKind::Text}, {"equipo", FieldKind::Text}}},
        {"tempotot",
         {{"puesto", FieldKind::Number},
          {"equipo", FieldKind::Text},
          {"puntos", FieldKind::Number},
          {"gf", FieldKind::Number},
          {"gc", FieldKind::Number},
          {"temporadas", FieldKind::Number}}},
    };
    return schema;
}

QString schemaProblem(const LeagueDatabase& database) {
    for (const TableSpec& spec : leagueSchema()) {
        const Table* table = database.table(spec.name);
        if (!table)
            return QStringLiteral("falta la tabla «%1»").arg(spec.name);
        for (const FieldSpec& field : spec.fields) {
            const int index = table->columnIndex(field.name);
            if (index < 0)
                return QStringLiteral("a la tabla «%1» le falta el campo «%2»")
                    .arg(spec.name, field.name);
            const bool numeric = isNumeric(table->columns()[index].type);
            if (numeric != (field.kind == FieldKind::Number))
                return QStringLiteral("el campo «%2» de la tabla «%1» debe ser %3")
                    .arg(spec.name, field.name,
                         field.kind == FieldKind::Number ? QStringLiteral("numérico")
                                                         : QStringLiteral("de texto"));
        }
    }
    return QString();
}
