// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AllTimeRows.h"

#include "data/RecordSet.h"

// Looks up the six column indexes once by name, then walks the record set from its first row to
// its end and copies each value as text. The walk moves the caller's cursor and leaves it at the
// end.
std::vector<AllTimeRow> allTimeRows(RecordSet& RsTempotot) {
    std::array<int, 6> columns{};
    const std::array<const char16_t*, 6> fields = {u"puesto", u"equipo", u"puntos",
                                                   u"gf",     u"gc",     u"temporadas"};
    for (std::size_t i = 0; i < fields.size(); ++i)
        columns[i] = RsTempotot.column(fields[i]);
    std::vector<AllTimeRow> rows;
    for (RsTempotot.moveFirst(); !RsTempotot.eof(); RsTempotot.moveNext()) {
        AllTimeRow& row = rows.emplace_back();
        for (std::size_t i = 0; i < columns.size(); ++i)
            row[i] = RsTempotot.at(columns[i]).toText();
    }
    return rows;
}
