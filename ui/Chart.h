// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChartView>
#include <QPointF>
#include <vector>

class QValueAxis;

// A chart of lines and marks over two number axes, in the window's caption font. The views
// give points; the chart draws them at the screen's pixel ratio, antialiased, without
// animations, so a handler's result shows in the same frame.
class Chart : public QChartView {
    Q_OBJECT
public:
    struct Axis {
        QString title;
        double min = 0;
        double max = 1;
        // Position 1 at the top: the smallest value drawn highest.
        bool reversed = false;
    };

    explicit Chart(QWidget* parent = nullptr);

    // Removes every line and mark and sets both axes anew.
    void reset(const QString& title, const Axis& x, const Axis& y);
    // A line through the points in order; a point whose y is NaN leaves a gap there.
    // Returns the line's colour, so marks can be drawn in it.
    QColor addLine(const QString& name, const std::vector<QPointF>& points);
    // Marks at the points, not joined; a default colour gives the chart's next one.
    void addMarks(const QString& name, const std::vector<QPointF>& points,
                  const QColor& colour = QColor());

    // The number of lines (each counted once, gaps or not) and of mark sets drawn.
    int lineCount() const { return m_lines; }
    int markCount() const { return m_marks; }

private:
    void attach(QAbstractSeries* series);

    QValueAxis* m_x = nullptr;
    QValueAxis* m_y = nullptr;
    int m_lines = 0;
    int m_marks = 0;
};
