// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChartView>
#include <QPointF>
#include <functional>
#include <optional>
#include <vector>

class ChartGrid;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
class QXYSeries;

// A chart of lines and marks over two number axes, in the window's caption font. The views
// give points; the chart draws them at the screen's pixel ratio, antialiased, without
// animations, so a handler's result shows in the same frame.
//
// The series of one drawing are kept and refilled by the next: a series added or removed lays
// out the whole chart and its legend again, which took most of a handler's time.
class Chart : public QChartView {
    Q_OBJECT
public:
    struct Axis {
        QString title;
        double min = 0;
        double max = 1;
        // Position 1 at the top: the smallest value drawn highest.
        bool reversed = false;
        // Drawn this far beyond min and max, so that a mark at either end shows whole.
        double room = 0;
    };

    explicit Chart(QWidget* parent = nullptr);

    // Starts a drawing anew: sets both axes; the lines and marks added after it take the
    // place of the former ones. What the former drawing had beyond them is taken away when
    // control returns to the event loop, before anything is painted, or at once by lineUp().
    void reset(const QString& title, const Axis& x, const Axis& y);
    // A line through the points in order; a point whose y is NaN leaves a gap there. Each line
    // takes the chart's next colour. Returns it, so marks can be drawn in it.
    QColor addLine(const QString& name, const std::vector<QPointF>& points);
    // Marks at the points, not joined.
    void addMarks(const QString& name, const std::vector<QPointF>& points, const QColor& colour);

    // A rehearsal, for idle time before a chart's first drawing: draws with `draw` (reset(),
    // lines, marks), lays that out and at once puts back the empty drawing the chart shows, so
    // that nothing of it is painted. The first drawing the user sees then finds the series, the
    // legend's entries and, for charts lined up, the margins it takes already made. A chart
    // that shows a drawing is left as it is.
    void rehearse(const std::function<void()>& draw);

    // Lines up the plot areas of charts that stand one above the other, of one width and over
    // one x range, so that an x value stands at the same place on each: each takes the inner
    // of their left edges and of their right edges. Kept on every resize; called again after
    // the charts are drawn anew, as their labels and legends take other room.
    static void lineUp(const std::vector<Chart*>& charts);

    // The number of lines (each counted once, gaps or not) and of mark sets drawn.
    int lineCount() const { return m_lines; }
    int markCount() const { return m_marks; }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Begins a drawing with `title`: the former one's lines and marks are taken away when
    // control returns to the event loop, their points at once when the ranges are new.
    void begin(const QString& title, bool newRanges);
    // Shows or hides both axes, their labels, grid and title with them.
    void showAxes(bool shown);
    QLineSeries* piece(std::size_t line, std::size_t index);
    QScatterSeries* markSet(std::size_t index);
    void attach(QXYSeries* series);
    void takeAwayUnused();
    // Takes the points away from the lines from `line` on and the mark sets from `marks` on.
    void emptyFrom(std::size_t line, std::size_t marks);
    bool drawn() const { return m_lines > 0 || m_marks > 0; }
    void fitAxisLines();
    // The plot area the chart would take alone with the usual margins.
    QRectF ownPlotArea();

    QValueAxis* m_x = nullptr;
    QValueAxis* m_y = nullptr;
    ChartGrid* m_grid = nullptr;
    // Every line's pieces, the first of each named in the legend; every set of marks.
    std::vector<std::vector<QLineSeries*>> m_pieces;
    std::vector<QScatterSeries*> m_markSets;
    int m_lines = 0;
    int m_marks = 0;
    bool m_unusedLeft = false;    // a drawing has begun and its leftovers are not taken away yet
    std::vector<Chart*> m_lineUp; // with this one; empty for a chart on its own
    Axis m_xShape;                // as the last reset() set them
    Axis m_yShape;
    // What lineUp() gave the last drawing with lines or marks, which the next one most often
    // takes too; and the plot area a rehearsal's drawing would take alone.
    std::optional<QMargins> m_drawnMargins;
    std::optional<QRectF> m_rehearsedArea;
};
