// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/pelotrix-db/FinalTableRow.h"

#include <QStringList>
#include <vector>

struct CsvRecord;

// Reads official final tables in the fields of temporad: temporada, equipo, puesto, puntos, gf,
// gc and, where wanted, Incidencia; a header names them in any order and case. puesto and
// Incidencia may be empty. Each problem is kept as "file:line: reason".
class FinalTablesReader {
public:
    // `shownName` names the file in problems.
    bool read(const QString& path, const QString& shownName);

    const std::vector<FinalTableRow>& rows() const { return m_rows; }
    const QStringList& problems() const { return m_problems; }

private:
    enum Field { Season, Club, Position, Points, GoalsFor, GoalsAgainst, Incidence, FieldCount };

    bool mapHeader(const CsvRecord& header);
    void readRow(const CsvRecord& record);
    bool readNumber(const QString& where, const CsvRecord& record, Field field,
                    std::optional<int>& number);

    QString m_fileName;
    int m_cellOf[FieldCount] = {};
    std::vector<FinalTableRow> m_rows;
    QStringList m_problems;
};
