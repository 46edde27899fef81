// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TextGrid.h"

#include "ui/KeptScrollBar.h"
#include "ui/KeptSizeHeader.h"
#include "ui/KeptTextDelegate.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QtMath>
#include <algorithm>

TextGrid::TextGrid(QWidget* parent)
    : QTableWidget(parent) {
    setItemDelegate(new KeptTextDelegate(this));
    setHorizontalHeader(new KeptSizeHeader(Qt::Horizontal, this));
    setVerticalHeader(new KeptSizeHeader(Qt::Vertical, this));
    // A bound on the bars' pictures, as grids of other sizes come and go.
    constexpr std::size_t barLooks = 32;
    setHorizontalScrollBar(new KeptScrollBar(Qt::Horizontal, barLooks, this));
    setVerticalScrollBar(new KeptScrollBar(Qt::Vertical, barLooks, this));
    // The view strokes its grid lines one by one, a good share of what painting the grid
    // costs: it draws none, its cells keeping their room, and paintEvent() fills them.
    setGridStyle(Qt::NoPen);
}

void TextGrid::paintEvent(QPaintEvent* event) {
    QTableWidget::paintEvent(event);
    if (!showGrid())
        return;
    // Where the view draws its lines: along the bottom and right pixels of each cell, within
    // what is to be painted of the cells' extent. A line is one pixel of the screen.
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QColor colour = QColor::fromRgba(
        static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    const qreal pixel = 1 / viewport()->devicePixelRatioF();
    // The last pixel of each section of `header` shown between `from` and `to`.
    const auto sectionEnds = [](const QHeaderView* header, int from, int to, const auto& line) {
        const int last =
            header->visualIndexAt(to) < 0 ? header->count() - 1 : header->visualIndexAt(to);
        for (int visual = header->visualIndexAt(from); visual <= last; ++visual) {
            const int section = header->logicalIndex(visual);
            if (!header->isSectionHidden(section))
                line(header->sectionViewportPosition(section) + header->sectionSize(section) - 1);
        }
    };
    for (QRect dirty : event->region()) {
        dirty.setBottom(std::min(dirty.bottom(), verticalHeader()->length() - 1));
        dirty.setRight(std::min(dirty.right(), horizontalHeader()->length() - 1));
        if (!dirty.isValid())
            continue;
        sectionEnds(verticalHeader(), dirty.top(), dirty.bottom(), [&](int y) {
            painter.fillRect(QRectF(dirty.left(), y, dirty.width(), pixel), colour);
        });
        sectionEnds(horizontalHeader(), dirty.left(), dirty.right(), [&](int x) {
            painter.fillRect(QRectF(x, dirty.top(), pixel, dirty.height()), colour);
        });
    }
}

void TextGrid::refill(int rows, int columns,
                      const std::function<QTableWidgetItem*(int row, int column)>& itemAt) {
    clearContents();
    setRowCount(rows);
    setColumnCount(columns);
    // Emptied, the grid is laid out and painted anew as a whole: told of each new item as
    // well, the view would only look each one up again for nothing.
    const QSignalBlocker quiet(model());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (QTableWidgetItem* cell = itemAt(row, column))
                setItem(row, column, cell);
        }
    }
}

void TextGrid::fitColumns() {
    QHeaderView* header = horizontalHeader();
    const QFontMetricsF metrics(font());
    // The text's margins, and the grid line as the view counts it in its own fitting.
    const int margins = 2 * KeptTextDelegate::textMargin(this) + (showGrid() ? 1 : 0);
    if (m_widths.size() > 4096) // a bound, as seasons of other scores come and go
        m_widths.clear();
    // Told of each column resized, the view would lay itself out and repaint on the next pass
    // of the event loop, after the grid's first paint with these widths: a second paint of the
    // whole grid. It is laid out once, here, and painted once.
    bool resized = false;
    {
        const QSignalBlocker quiet(header);
        for (int column = 0; column < columnCount(); ++column) {
            int width = std::max(header->minimumSectionSize(), header->sectionSizeHint(column));
            for (int row = 0; row < rowCount(); ++row) {
                const QTableWidgetItem* cell = item(row, column);
                if (!cell)
                    continue;
                width = std::max(width, widthOf(cell->text(), metrics) + margins);
            }
            if (header->sectionSize(column) != width) {
                header->resizeSection(column, width);
                resized = true;
            }
        }
    }
    if (resized) {
        updateGeometries();
        viewport()->update();
    }
}

void TextGrid::keepLayouts(const QStringList& texts, Qt::Alignment across) {
    if (const auto* delegate = dynamic_cast<const KeptTextDelegate*>(itemDelegate()))
        delegate->keepLayouts(texts, font(), KeptTextDelegate::textColour(this),
                              viewport()->devicePixelRatio(), across);
    const QFontMetricsF metrics(font());
    for (const QString& text : texts)
        widthOf(text, metrics);
}

void TextGrid::keepHeaderSizes(Qt::Orientation orientation, const QStringList& texts) {
    if (const auto* kept = dynamic_cast<const KeptSizeHeader*>(
            orientation == Qt::Horizontal ? horizontalHeader() : verticalHeader()))
        kept->keepSizes(texts);
}

void TextGrid::rehearse(const std::function<void()>& fill, Qt::Orientation header) {
    if (rowCount() > 0)
        return;
    fill();
    if (const auto* kept = dynamic_cast<const KeptSizeHeader*>(
            header == Qt::Horizontal ? horizontalHeader() : verticalHeader()))
        kept->keepPictures();
    refill(0, 0, [](int, int) { return nullptr; });
    doItemsLayout();
}

int TextGrid::widthOf(const QString& text, const QFontMetricsF& metrics) {
    auto measured = m_widths.constFind(text);
    if (measured == m_widths.constEnd())
        measured = m_widths.insert(text, qCeil(metrics.horizontalAdvance(text)));
    return *measured;
}

void TextGrid::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_widths.clear();
    QTableWidget::changeEvent(event);
}
