// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TableText.h"

#include <QObject>
#include <functional>
#include <vector>

class ListBox;
class QWidget;

// Copy and save for a table the user sees: on each of its widgets Ctrl+C copies the whole
// table as tab-separated text with its headers, and "Guardar como CSV…" (its context menu, or
// Ctrl+S while it has the focus) writes the same rows to a UTF-8 CSV file. An existing file is
// replaced only when the user says so.
class TableExport : public QObject {
    Q_OBJECT
public:
    using RowsOf = std::function<TableText::Rows()>;

    // A table of column lists in groups side by side: its rows are group 1's rows, then group
    // 2's and so on, each row the items of its group's lists in order. `headers` names the
    // columns of one group.
    static void columns(const std::vector<std::vector<ListBox*>>& groups,
                        const QStringList& headers);
    // Any other table: `rows` gives its rows, the header row first.
    static void attach(const std::vector<QWidget*>& widgets, RowsOf rows);

    // The table's rows now, the header row first.
    TableText::Rows rows() const { return m_rows(); }
    void copy() const;
    void save() const;

private:
    TableExport(const std::vector<QWidget*>& widgets, RowsOf rows);

    QWidget* m_owner;
    RowsOf m_rows;
};
