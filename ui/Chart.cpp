// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Chart.h"

#include "ui/CaptionFont.h"
#include "ui/ChartGrid.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

const QMargins chartMargins(4, 4, 4, 4);

// The light theme's line colours, in its order. A line takes the one of its place among the
// lines: the theme would give each piece of a line with gaps a colour of its own, so that the
// lines after it took colours by the number of pieces before them, two of them alike at times.
const std::array<QColor, 5> lineColours = {QColor(0x20, 0x9F, 0xDF), QColor(0x99, 0xCA, 0x53),
                                           QColor(0xF6, 0xA6, 0x25), QColor(0x6D, 0x5F, 0xD5),
                                           QColor(0xBF, 0x59, 0x3E)};

void styleAxis(QValueAxis* axis) {
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setLabelsFont(captionFont());
    QFont title = captionFont();
    title.setBold(true);
    axis->setTitleFont(title);
    axis->setTickType(QValueAxis::TicksDynamic);
    // The chart's own grid draws the lines.
    axis->setGridLineVisible(false);
}

void shapeAxis(QValueAxis* axis, const Chart::Axis& shape, bool vertical) {
    axis->setTitleText(shape.title);
    // Whole numbers only: seasons, matchdays, positions, points. The ticks are set before the
    // range: set after it, labels of the former ticks stay hidden among the new ones.
    const double span = shape.max - shape.min;
    axis->setTickAnchor(shape.min);
    // Few enough labels for a short chart to show them all. Up its side, more than seven are
    // each cut to "..." (points and goals of a hundred in steps of ten).
    double step = span > 60 ? 10 : span > 10 ? 5 : span > 5 ? 2 : 1;
    for (const double larger : {2, 5, 10, 20, 50, 100}) {
        if (vertical && larger > step && span / step > 7)
            step = larger;
    }
    axis->setTickInterval(step);
    axis->setRange(shape.min - shape.room, shape.max + shape.room);
    axis->setReverse(shape.reversed);
}

bool sameRange(const Chart::Axis& one, const Chart::Axis& other) {
    return one.min == other.min && one.max == other.max && one.room == other.room;
}

void empty(QXYSeries* series) {
    if (series->count() > 0)
        series->clear();
}

// Margins that line up plot areas, each the one its chart would take alone: each chart's
// margins grow by what its plot area stands out beyond the others'.
std::vector<QMargins> linedUpMargins(const std::vector<QRectF>& areas) {
    qreal left = 0;
    qreal right = std::numeric_limits<qreal>::max();
    for (const QRectF& area : areas) {
        left = std::max(left, area.left());
        right = std::min(right, area.right());
    }
    std::vector<QMargins> margins;
    for (const QRectF& area : areas) {
        QMargins each = chartMargins;
        each.setLeft(each.left() + qRound(left - area.left()));
        each.setRight(each.right() + qRound(area.right() - right));
        margins.push_back(each);
    }
    return margins;
}

void showInLegend(QLegend* legend, QXYSeries* series, bool shown) {
    for (QLegendMarker* marker : legend->markers(series))
        marker->setVisible(shown);
    if (shown)
        legend->show();
}

} // namespace

Chart::Chart(QWidget* parent)
    : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    // A drawing anew moves items all over the chart. Repainted as the one rectangle around
    // them rather than as a region of many, whose clipping took most of the time of the
    // antialiased grid lines; the pixels are the same.
    setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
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
    for (QValueAxis* axis : {m_x, m_y})
        styleAxis(axis);
    chart->addAxis(m_x, Qt::AlignBottom);
    chart->addAxis(m_y, Qt::AlignLeft);
    m_grid = new ChartGrid(chart, m_x, m_y);
    connect(chart, &QChart::plotAreaChanged, this, [this] { m_grid->place(); });
    // Until a first drawing the axes show nothing. Over their range of none Qt lays out no
    // labels or grid, but it would leave a rehearsal's standing: hidden, they show nothing either
    // way.
    showAxes(false);
    fitAxisLines();
}

bool Chart::event(QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal)
        fitAxisLines();
    return QChartView::event(event);
}

void Chart::fitAxisLines() {
    // The axes' lines and ticks, one pixel wide at a pixel ratio of 1, drawn as hairlines: the
    // same pixels, but Qt bounds, strokes and paints a hairline for a fraction of the cost of a
    // line one unit wide, and a season of another size moves every one of them. At a higher
    // ratio a hairline would be thinner than a unit; there the lines keep their unit width.
    const qreal width = devicePixelRatioF() > 1 ? 1 : 0;
    for (QValueAxis* axis : {m_x, m_y}) {
        QPen line = axis->linePen();
        line.setWidthF(width);
        axis->setLinePen(line);
    }
}

void Chart::reset(const QString& title, const Axis& x, const Axis& y) {
    // Each new range lays out every point the series hold again, and the drawing then replaces
    // them: the former points go first.
    begin(title, !sameRange(x, m_xShape) || !sameRange(y, m_yShape));
    shapeAxis(m_x, x, false);
    shapeAxis(m_y, y, true);
    m_xShape = x;
    m_yShape = y;
    m_grid->place();
    showAxes(true);
}

void Chart::showAxes(bool shown) {
    for (QValueAxis* axis : {m_x, m_y}) {
        if (axis->isVisible() != shown)
            axis->setVisible(shown);
    }
    m_grid->setVisible(shown);
}

void Chart::begin(const QString& title, bool newRanges) {
    m_lines = 0;
    m_marks = 0;
    // The leftovers' taking away and the chart's layout are asked for ahead of the axes: a new
    // range lays an axis out at once and moves its items, which asks for the window to be
    // painted. Laid out after that paint, the chart would be painted a second time.
    if (!m_unusedLeft) {
        m_unusedLeft = true;
        QMetaObject::invokeMethod(this, &Chart::takeAwayUnused, Qt::QueuedConnection);
    }
    chart()->layout()->invalidate();
    if (newRanges)
        emptyFrom(0, 0);
    // Set even to the same text, the title lays out the whole chart again.
    if (chart()->title() != title)
        chart()->setTitle(title);
}

QColor Chart::addLine(const QString& name, const std::vector<QPointF>& points) {
    const auto line = static_cast<std::size_t>(m_lines++);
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
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        QLineSeries* series = piece(line, i);
        series->setName(name);
        // The points go in at once: one by one, each would lay the series out again.
        series->replace(pieces[i]);
    }
    // A line with no point still has its colour and its place in the legend.
    showInLegend(chart()->legend(), piece(line, 0), true);
    for (std::size_t i = pieces.size(); i < m_pieces[line].size(); ++i)
        empty(m_pieces[line][i]);
    return piece(line, 0)->color();
}

void Chart::addMarks(const QString& name, const std::vector<QPointF>& points,
                     const QColor& colour) {
    QScatterSeries* marks = markSet(static_cast<std::size_t>(m_marks++));
    marks->setName(name);
    marks->setColor(colour);
    marks->setBorderColor(colour.darker());
    marks->replace(QList<QPointF>(points.begin(), points.end()));
    showInLegend(chart()->legend(), marks, true);
}

void Chart::rehearse(const std::function<void()>& draw) {
    // A drawing came first: there is nothing to rehearse for.
    if (drawn())
        return;
    // A chart never reset is put back with its axes hidden again, but over the rehearsal's
    // ranges, which a first drawing over them then finds laid out.
    const bool shaped = m_x->isVisible();
    const QString title = chart()->title();
    const Axis x = m_xShape;
    const Axis y = m_yShape;
    draw();
    m_rehearsedArea = ownPlotArea();
    // Painted where nothing shows: a first drawing on screen finds the glyphs of its texts, the
    // turned title's among them, rendered.
    const qreal ratio = viewport()->devicePixelRatio();
    QImage unseen(viewport()->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    unseen.setDevicePixelRatio(ratio);
    viewport()->render(&unseen);
    if (shaped) {
        reset(title, x, y);
    } else {
        begin(title, true);
        showAxes(false);
    }
    takeAwayUnused();
    // Once each chart lined up with this one has rehearsed, the margins their drawings take.
    std::vector<QRectF> areas;
    for (const Chart* each : m_lineUp) {
        if (!each->m_rehearsedArea)
            return;
        areas.push_back(*each->m_rehearsedArea);
    }
    const std::vector<QMargins> margins = linedUpMargins(areas);
    for (std::size_t i = 0; i < m_lineUp.size(); ++i) {
        if (!m_lineUp[i]->m_drawnMargins)
            m_lineUp[i]->m_drawnMargins = margins[i];
    }
}

void Chart::lineUp(const std::vector<Chart*>& charts) {
    std::vector<QRectF> areas;
    for (Chart* each : charts) {
        each->m_lineUp = charts;
        each->takeAwayUnused();
        // Laid out at the margins the last drawing took, a drawing most often keeps them and is
        // laid out once, rather than again at its own margins.
        if (each->drawn() && each->m_drawnMargins &&
            *each->m_drawnMargins != each->chart()->margins())
            each->chart()->setMargins(*each->m_drawnMargins);
        areas.push_back(each->ownPlotArea());
    }
    const std::vector<QMargins> margins = linedUpMargins(areas);
    for (std::size_t i = 0; i < charts.size(); ++i) {
        if (margins[i] != charts[i]->chart()->margins())
            charts[i]->chart()->setMargins(margins[i]);
        if (charts[i]->drawn())
            charts[i]->m_drawnMargins = margins[i];
    }
}

void Chart::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    if (!m_lineUp.empty())
        lineUp(m_lineUp);
}

QLineSeries* Chart::piece(std::size_t line, std::size_t index) {
    if (m_pieces.size() <= line)
        m_pieces.resize(line + 1);
    std::vector<QLineSeries*>& pieces = m_pieces[line];
    while (pieces.size() <= index) {
        auto* series = new QLineSeries;
        attach(series);
        series->setPen(QPen(lineColours[line % lineColours.size()], 2));
        if (!pieces.empty())
            showInLegend(chart()->legend(), series, false);
        pieces.push_back(series);
    }
    return pieces[index];
}

QScatterSeries* Chart::markSet(std::size_t index) {
    while (m_markSets.size() <= index) {
        auto* marks = new QScatterSeries;
        marks->setMarkerSize(9);
        attach(marks);
        m_markSets.push_back(marks);
    }
    return m_markSets[index];
}

void Chart::attach(QXYSeries* series) {
    chart()->addSeries(series);
    series->attachAxis(m_x);
    series->attachAxis(m_y);
}

QRectF Chart::ownPlotArea() {
    // The one it has less what its margins have beyond the usual ones: worked out rather than
    // laid out with the usual margins, which would lay out every chart twice.
    chart()->layout()->activate();
    const QMargins extra = chart()->margins() - chartMargins;
    return chart()->plotArea().adjusted(-extra.left(), 0, extra.right(), 0);
}

void Chart::takeAwayUnused() {
    if (!m_unusedLeft)
        return;
    m_unusedLeft = false;
    const auto lines = static_cast<std::size_t>(m_lines);
    const auto marks = static_cast<std::size_t>(m_marks);
    emptyFrom(lines, marks);
    for (std::size_t line = lines; line < m_pieces.size(); ++line)
        showInLegend(chart()->legend(), m_pieces[line].front(), false);
    for (std::size_t i = marks; i < m_markSets.size(); ++i)
        showInLegend(chart()->legend(), m_markSets[i], false);
    // With none of its entries shown, the legend would still take their room.
    if (!drawn())
        chart()->legend()->hide();
}

void Chart::emptyFrom(std::size_t line, std::size_t marks) {
    for (; line < m_pieces.size(); ++line) {
        for (QLineSeries* series : m_pieces[line])
            empty(series);
    }
    for (; marks < m_markSets.size(); ++marks)
        empty(m_markSets[marks]);
}
