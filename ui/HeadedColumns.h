// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

class ListBox;
class QWidget;

// A table of the new tabs: column lists side by side, each under its header label, linked as
// one table (ColumnTable) that copies and saves with those headers (TableExport).
namespace HeadedColumns {

struct Column {
    const char* name; // the list's; its header label is named name + "Header"
    QString caption;
    int width; // twips
};

// The lists from `left`, headers at `headerTop`, lists below them `height` tall.
std::vector<ListBox*> make(QWidget* frame, int left, int headerTop, int height,
                           const std::vector<Column>& columns);

} // namespace HeadedColumns
