// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ChartGrid.h"

#include <QChart>
#include <QPainter>
#include <QValueAxis>
#include <cmath>

namespace {

// The axis' ticks as distances from the start of its side of the plot area, the smallest value
// first: as the axis places its own grid lines, from its anchor at its interval.
std::vector<qreal> tickOffsets(const QValueAxis& axis, qreal length) {
    std::vector<qreal> offsets;
    const qreal span = axis.max() - axis.min();
    const qreal interval = axis.tickInterval();
    if (span <= 0 || interval <= 0)
        return offsets;
    const qreal delta = length / span;
    const qreal fromAnchor = (axis.tickAnchor() - axis.min()) / interval;
    for (qreal value = axis.tickAnchor() - std::floor(fromAnchor) * interval; value <= axis.max();
         value += interval)
        offsets.push_back((value - axis.min()) * delta);
    return offsets;
}

} // namespace

ChartGrid::ChartGrid(QChart* chart, const QValueAxis* x, const QValueAxis* y)
    : QGraphicsItem(chart)
    , m_chart(chart)
    , m_x(x)
    , m_y(y) {
    // Over the plot area's background, under the axes and the series.
    setZValue(2);
}

void ChartGrid::place() {
    const QRectF area = m_chart->plotArea();
    if (area != m_area) {
        prepareGeometryChange();
        m_area = area;
    }
    m_lines.clear();
    // Each line a unit wide, on the pixels an antialiased hairline would mostly cover, and
    // filled as a rectangle: the painter fills whole pixels for a fraction of what it takes to
    // stroke a line.
    const auto pixel = [](qreal at) {
        return static_cast<int>(std::floor(at));
    };
    const QRect pixels(QPoint(pixel(area.left()), pixel(area.top())),
                       QPoint(pixel(area.right()), pixel(area.bottom())));
    for (const qreal offset : tickOffsets(*m_x, area.width())) {
        const qreal x = m_x->isReverse() ? area.right() - offset : area.left() + offset;
        if (x >= area.left() && x <= area.right())
            m_lines.emplace_back(pixel(x), pixels.top(), 1, pixels.height());
    }
    m_across = m_lines.size();
    for (const qreal offset : tickOffsets(*m_y, area.height())) {
        const qreal y = m_y->isReverse() ? area.top() + offset : area.bottom() - offset;
        if (y >= area.top() && y <= area.bottom())
            m_lines.emplace_back(pixels.left(), pixel(y), pixels.width(), 1);
    }
    update();
}

QRectF ChartGrid::boundingRect() const {
    // A pixel beyond the area, for the lines along its edges.
    return m_area.adjusted(-1, -1, 1, 1);
}

void ChartGrid::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    // At a whole pixel ratio the lines fill whole pixels: antialiasing would change none of them.
    const qreal ratio = painter->device()->devicePixelRatio();
    painter->setRenderHint(QPainter::Antialiasing, std::floor(ratio) != ratio);
    const QColor across = m_x->gridLinePen().color();
    const QColor along = m_y->gridLinePen().color();
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        painter->fillRect(m_lines[i], i < m_across ? across : along);
}
