// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGraphicsItem>
#include <QRect>
#include <vector>

class QChart;
class QValueAxis;

// The grid lines of a chart's two value axes, in place of the axes' own. Qt Charts paints each
// grid line as an item of its own, antialiased, at every repaint of the chart: most of what
// painting a drawing cost. Here they are one item, its lines filled along the pixels in one
// pass: one unit wide, in the colours of the axes' grid pens.
class ChartGrid : public QGraphicsItem {
public:
    ChartGrid(QChart* chart, const QValueAxis* x, const QValueAxis* y);

    // Places the lines anew, after the plot area, a range or the ticks changed.
    void place();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QChart* m_chart;
    const QValueAxis* m_x;
    const QValueAxis* m_y;
    QRectF m_area;
    std::vector<QRect> m_lines; // the x axis' upright ones first, then the y axis' level ones
    std::size_t m_across = 0;   // how many of them are the x axis'
};
