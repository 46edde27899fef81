// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Chart.h"

#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QTest>
#include <QValueAxis>
#include <limits>

namespace {

constexpr double gap = std::numeric_limits<double>::quiet_NaN();

} // namespace

class ChartTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aGapSplitsALineIntoPiecesOfOneColourAndOneLegendEntry() {
        Chart chart;
        chart.reset(QStringLiteral("Puesto"), {QStringLiteral("Temporada"), 1929, 1935},
                    {QStringLiteral("Puesto"), 1, 10, true});
        const QColor colour = chart.addLine(
            QStringLiteral("Club"),
            {{1929, 3}, {1930, 1}, {1931, gap}, {1932, gap}, {1933, 5}, {1934, gap}, {1935, 2}});
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        const QList<QAbstractSeries*> series = chart.chart()->series();
        QCOMPARE(series.size(), 3);
        QCOMPARE(chart.lineCount(), 1);
        int shown = 0;
        for (QAbstractSeries* piece : series) {
            QCOMPARE(static_cast<QLineSeries*>(piece)->color(), colour);
            for (QLegendMarker* marker : chart.chart()->legend()->markers(piece))
                shown += marker->isVisible() ? 1 : 0;
        }
        QCOMPARE(shown, 1);
        QCOMPARE(static_cast<QLineSeries*>(series[1])->points(), (QList<QPointF>{{1933, 5}}));
    }

    void resetClearsTheLinesAndSetsTheAxes() {
        Chart chart;
        chart.reset(QString(), {QString(), 1, 2}, {QString(), 1, 2});
        chart.addLine(QStringLiteral("A"), {{1, 1}, {2, 2}});
        chart.addMarks(QStringLiteral("B"), {{1, 1}});
        chart.reset(QString(), {QString(), 1, 38}, {QString(), 1, 20, true});
        QCOMPARE(chart.chart()->series().size(), 0);
        QCOMPARE(chart.lineCount(), 0);
        QCOMPARE(chart.markCount(), 0);
        const auto axes = chart.chart()->axes(Qt::Vertical);
        QCOMPARE(axes.size(), 1);
        auto* y = static_cast<QValueAxis*>(axes.front());
        QVERIFY(y->isReverse());
        QCOMPARE(y->max(), 20.0);
    }

    void linedUpChartsDrawAnXAtOnePlaceOnEach() {
        QWidget page;
        Chart positions(&page);
        Chart points(&page);
        const Chart::Axis years{QStringLiteral("Temporada"), 1929, 2003, false, 1};
        // Another y title, wider labels and a wider legend: alone, the plot areas differ.
        positions.reset(QString(), years, {QStringLiteral("Puesto"), 1, 18, true, 1});
        positions.addLine(QStringLiteral("Puesto"), {{1950, 3}});
        points.reset(QString(), years, {QString(), 0, 120});
        points.addLine(QStringLiteral("Goles en contra"), {{1950, 40}});
        for (const int width : {900, 700}) {
            positions.setGeometry(0, 0, width, 200);
            points.setGeometry(0, 220, width, 250);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            Chart::lineUp({&positions, &points});
            QCoreApplication::processEvents();
            const QRectF a = positions.chart()->plotArea();
            const QRectF b = points.chart()->plotArea();
            QVERIFY2(qAbs(a.left() - b.left()) <= 1 && qAbs(a.right() - b.right()) <= 1,
                     qPrintable(QStringLiteral("%1-%2 against %3-%4")
                                    .arg(a.left())
                                    .arg(a.right())
                                    .arg(b.left())
                                    .arg(b.right())));
        }
        // Room beyond the ends, for marks there.
        auto* y = static_cast<QValueAxis*>(positions.chart()->axes(Qt::Vertical).front());
        QCOMPARE(y->min(), 0.0);
        QCOMPARE(y->max(), 19.0);
    }
};

QTEST_MAIN(ChartTest)
#include "ChartTest.moc"
