// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Chart.h"

#include "ui/CaptionFont.h"

#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <cmath>

namespace {

void styleAxis(QValueAxis* axis, const Chart::Axis& shape) {
    axis->setTitleText(shape.title);
    axis->setRange(shape.min, shape.max);
    axis->setReverse(shape.reversed);
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setLabelsFont(captionFont());
    QFont title = captionFont();
    title.setBold(true);
    axis->setTitleFont(title);
    // Whole numbers only: seasons, matchdays, positions, points.
    const double span = shape.max - shape.min;
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(shape.min);
    // Few enough labels for a short chart to show them all.
    axis->setTickInterval(span > 60 ? 10 : span > 10 ? 5 : span > 5 ? 2 : 1);
}

} // namespace

Chart::Chart(QWidget* parent)
    : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTheme(QChart::ChartThemeLight);
    chart->setMargins(QMargins(4, 4, 4, 4));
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
    QLineSeries* first = nullptr;
    QLineSeries* piece = nullptr;
    for (const QPointF& point : points) {
        if (std::isnan(point.y())) {
            piece = nullptr;
            continue;
        }
        if (!piece) {
            piece = new QLineSeries;
            piece->setName(name);
            attach(piece);
            if (first)
                piece->setPen(first->pen());
            else
                first = piece;
            if (piece != first) {
                for (QLegendMarker* marker : chart()->legend()->markers(piece))
                    marker->setVisible(false);
            }
        }
        piece->append(point);
    }
    if (!first) {
        // A line with no point still has its colour and its place in the legend.
        first = new QLineSeries;
        first->setName(name);
        attach(first);
    }
    ++m_lines;
    return first->color();
}

void Chart::addMarks(const QString& name, const std::vector<QPointF>& points,
                     const QColor& colour) {
    auto* marks = new QScatterSeries;
    marks->setName(name);
    marks->setMarkerSize(9);
    for (const QPointF& point : points)
        marks->append(point);
    attach(marks);
    if (colour.isValid()) {
        marks->setColor(colour);
        marks->setBorderColor(colour.darker());
    }
    ++m_marks;
}

void Chart::attach(QAbstractSeries* series) {
    chart()->addSeries(series);
    series->attachAxis(m_x);
    series->attachAxis(m_y);
}
