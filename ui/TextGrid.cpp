// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TextGrid.h"

#include "ui/KeptTextDelegate.h"

#include <QHash>
#include <QHeaderView>
#include <QtMath>
#include <algorithm>

TextGrid::TextGrid(QWidget* parent)
    : QTableWidget(parent) {
    setItemDelegate(new KeptTextDelegate(this));
}

void TextGrid::fitColumns() {
    QHeaderView* header = horizontalHeader();
    const QFontMetricsF metrics(font());
    // The text's margins, and the grid line as the view counts it in its own fitting.
    const int margins = 2 * KeptTextDelegate::textMargin(this) + (showGrid() ? 1 : 0);
    QHash<QString, int> widths; // a grid repeats its texts: each measured once
    for (int column = 0; column < columnCount(); ++column) {
        int width = std::max(header->minimumSectionSize(), header->sectionSizeHint(column));
        for (int row = 0; row < rowCount(); ++row) {
            const QTableWidgetItem* cell = item(row, column);
            if (!cell)
                continue;
            const QString text = cell->text();
            auto measured = widths.constFind(text);
            if (measured == widths.constEnd())
                measured = widths.insert(text, qCeil(metrics.horizontalAdvance(text)) + margins);
            width = std::max(width, *measured);
        }
        header->resizeSection(column, width);
    }
}
