// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Chart.h"

#include "ui/CaptionFont.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QMargins chartMargins(4, 4, 4, 4);

void styleAxis(QValueAxis* axis, const Chart::Axis& shape) {
    axis->setTitleText(shape.title);
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setLabelsFont(captionFont());
    QFont title = captionFont();
    title.setBold(true);
    axis->setTitleFont(title);
    // Whole numbers only: seasons, matchdays, positions, points. The ticks are set before the
    // range: set after it, labels of the former ticks stay hidden among the new ones.
    const double span = shape.max - shape.min;
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(shape.min);
    // Few enough labels for a short chart to show them all.
    axis->setTickInterval(span > 60 ? 10 : span > 10 ? 5 : span > 5 ? 2 : 1);
    axis->setRange(shape.min - shape.room, shape.max + shape.room);
    axis->setReverse(shape.reversed);
}

} // namespace

Chart::Chart(QWidget* parent)
    : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTheme(QChart::ChartThemeLight);
    chart->setMargins(chartMargins);
    chart->legend()->setFont(captionFont());
    chart->legend()->setAlignment(Qt::AlignRight);
    QFont title = captionFont();
    title.setBold(true);
    chart->setTitleFont(title);
    setChart(chart);
    m_x = new QValueAxis(chart);
    m_y = new QValueAxis(chart);
    chart->addAxis(m_x, Qt::AlignBottom);
    chart->addAxis(m_y, Qt::AlignLeft);
}

void Chart::reset(const QString& title, const Axis& x, const Axis& y) {
    chart()->removeAllSeries();
    m_lines = 0;
    m_marks = 0;
    chart()->setTitle(title);
    styleAxis(m_x, x);
    styleAxis(m_y, y);
}

QColor Chart::addLine(const QString& name, const std::vector<QPointF>& points) {
    // A gap splits the line into pieces of one colour; the legend names the first only.
    std::vector<QList<QPointF>> pieces(1);
    for (const QPointF& point : points) {
        if (!std::isnan(point.y()))
            pieces.back().append(point);
        else if (!pieces.back().isEmpty())
            pieces.emplace_back();
    }
    if (pieces.size() > 1 && pieces.back().isEmpty())
        pieces.pop_back();
    // A line with no point still has its colour and its place in the legend.
    QLineSeries* first = nullptr;
    for (const QList<QPointF>& piece : pieces) {
        auto* series = new QLineSeries;
        series->setName(name);
        // The points go in at once, before the chart draws the series: one by one, each would
        // lay the series out again.
        series->replace(piece);
        attach(series);
        if (!first) {
            first = series;
            continue;
        }
        series->setPen(first->pen());
        for (QLegendMarker* marker : chart()->legend()->markers(series))
            marker->setVisible(false);
    }
    ++m_lines;
    return first->color();
}

void Chart::addMarks(const QString& name, const std::vector<QPointF>& points,
                     const QColor& colour) {
    auto* marks = new QScatterSeries;
    marks->setName(name);
    marks->setMarkerSize(9);
    marks->replace(QList<QPointF>(points.begin(), points.end()));
    attach(marks);
    if (colour.isValid()) {
        marks->setColor(colour);
        marks->setBorderColor(colour.darker());
    }
    ++m_marks;
}

void Chart::lineUp(const std::vector<Chart*>& charts) {
    qreal left = 0;
    qreal right = std::numeric_limits<qreal>::max();
    std::vector<QRectF> own;
    for (Chart* each : charts) {
        each->m_lineUp = charts;
        // The plot area the chart takes alone, for its labels, titles and legend.
        each->chart()->setMargins(chartMargins);
        each->chart()->layout()->invalidate();
        each->chart()->layout()->activate();
        own.push_back(each->chart()->plotArea());
        left = std::max(left, own.back().left());
        right = std::min(right, own.back().right());
    }
    // Each chart's margins grow by what its plot area stands out beyond the others'.
    for (size_t i = 0; i < charts.size(); ++i) {
        QMargins margins = chartMargins;
        margins.setLeft(margins.left() + qRound(left - own[i].left()));
        margins.setRight(margins.right() + qRound(own[i].right() - right));
        charts[i]->chart()->setMargins(margins);
    }
}

void Chart::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    if (!m_lineUp.empty())
        lineUp(m_lineUp);
}

void Chart::attach(QAbstractSeries* series) {
    chart()->addSeries(series);
    series->attachAxis(m_x);
    series->attachAxis(m_y);
}
