// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HeadedColumns.h"

#include "ui/ColumnTable.h"
#include "ui/Controls.h"
#include "ui/ListBox.h"
#include "ui/TableExport.h"

namespace {

// Lays columns out from left to right, each a label with a list below it, then links the lists
// into one table and passes them on with their captions for export. Lists and captions stay in
// column order.
constexpr int headerHeight = 240;

} // namespace

namespace HeadedColumns {

std::vector<ListBox*> make(QWidget* frame, int left, int headerTop, int height,
                           const std::vector<Column>& columns) {
    std::vector<ListBox*> lists;
    QStringList headers;
    // With headers at 100, the lists start at 100 + 240 + 20 = 360.
    const int listTop = headerTop + headerHeight + 20;
    for (const Column& column : columns) {
        Controls::label(frame, (QByteArray(column.name) + "Header").constData(), column.caption,
                        {left, headerTop, column.width, headerHeight});
        lists.push_back(Controls::list(frame, column.name, {left, listTop, column.width, height}));
        headers.append(column.caption);
        // Columns touch: after one 500 wide at 0, the next starts at 500.
        left += column.width;
    }
    ColumnTable::link(lists);
    TableExport::columns({lists}, headers);
    return lists;
}

} // namespace HeadedColumns
