// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Chart.h"

#include "tests/support/DrawnSeries.h"

#include <QChart>
#include <QGraphicsItem>
#include <QTest>
#include <QValueAxis>
#include <QXYSeries>
#include <limits>
#include <set>

namespace {

// Checks the chart widget by what it leaves in the Qt Charts scene: its series, legend, axes and
// grabbed pictures. A drawing is a reset, which gives the axes, followed by addLine and addMarks;
// a point whose y is this NaN breaks its line. The tests that compare pictures wait for the window
// and let pending events run before they grab, since layout and painting come late. Their expected
// picture comes from a chart of the same size drawn another way, or from the same chart earlier,
// not from a stored image.
constexpr double gap = std::numeric_limits<double>::quiet_NaN();

} // namespace

class ChartTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aGapSplitsALineIntoPiecesOfOneColourAndOneLegendEntry() {
        Chart chart;
        chart.reset(QStringLiteral("Puesto"), {QStringLiteral("Temporada"), 1929, 1935},
                    {QStringLiteral("Puesto"), 1, 10, true});
        // The gaps leave three pieces: 1929 to 1930, 1933 alone and 1935 alone. Two gaps in a row
        // make no empty piece, and a single point is still a piece.
        const QColor colour = chart.addLine(
            QStringLiteral("Club"),
            {{1929, 3}, {1930, 1}, {1931, gap}, {1932, gap}, {1933, 5}, {1934, gap}, {1935, 2}});
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        const QList<QXYSeries*> series = drawnSeries(chart);
        QCOMPARE(series.size(), 3);
        // Lines are counted as they were added, not by their pieces: one line here against three
        // series.
        QCOMPARE(chart.lineCount(), 1);
        for (QXYSeries* piece : series)
            QCOMPARE(piece->color(), colour);
        QCOMPARE(legendNames(chart), QStringList{"Club"});
        QCOMPARE(series[1]->points(), (QList<QPointF>{{1933, 5}}));
    }

    // The theme's colours go to the lines in order, however many pieces the lines before have.
    void eachLineTakesTheNextColourWhateverItsGaps() {
        // This chart has no gaps; the colours it gives are the expected ones for the gapped chart.
        Chart whole;
        whole.reset(QString(), {QString(), 1, 10}, {QString(), 1, 10});
        std::vector<QColor> expected;
        for (const char* name : {"A", "B", "C"})
            expected.push_back(whole.addLine(QString::fromLatin1(name), {{1, 1}, {2, 2}}));
        // The three colours must differ, or the comparisons below could not tell one line's colour
        // from the next.
        QCOMPARE(std::set<QRgb>({expected[0].rgb(), expected[1].rgb(), expected[2].rgb()}).size(),
                 3U);
        Chart gapped;
        gapped.reset(QString(), {QString(), 1, 10}, {QString(), 1, 10});
        std::vector<QPointF> pieces;
        // Odd x have a value and even x a gap, so each line falls into five pieces of one point,
        // at 1, 3, 5, 7 and 9. Three lines make the 15 series counted at the end.
        for (int x = 1; x <= 10; ++x)
            pieces.emplace_back(x, x % 2 == 1 ? x : gap);
        for (std::size_t line = 0; line < 3; ++line) {
            QCOMPARE(gapped.addLine(QStringLiteral("L%1").arg(line), pieces), expected[line]);
            // The last series is the last piece of the line just added: what is drawn must have
            // the colour that addLine returned.
            QCOMPARE(drawnSeries(gapped).back()->color(), expected[line]);
        }
        QCOMPARE(drawnSeries(gapped).size(), 15);
    }

    void resetClearsTheLinesAndSetsTheAxes() {
        Chart chart;
        chart.reset(QString(), {QString(), 1, 2}, {QString(), 1, 2});
        chart.addLine(QStringLiteral("A"), {{1, 1}, {2, 2}});
        chart.addMarks(QStringLiteral("B"), {{1, 1}}, Qt::red);
        // The second reset gives other ranges and turns the vertical axis round, so an axis kept
        // as it was would fail the checks below.
        chart.reset(QString(), {QString(), 1, 38}, {QString(), 1, 20, true});
        QCOMPARE(drawnSeries(chart).size(), 0);
        QCOMPARE(legendNames(chart), QStringList());
        QCOMPARE(chart.lineCount(), 0);
        QCOMPARE(chart.markCount(), 0);
        const auto axes = chart.chart()->axes(Qt::Vertical);
        // Resetting twice must leave one vertical axis, not add another beside the first.
        QCOMPARE(axes.size(), 1);
        auto* y = static_cast<QValueAxis*>(axes.front());
        QVERIFY(y->isReverse());
        QCOMPARE(y->max(), 20.0);
    }

    // A drawing with fewer lines, pieces or marks than the one before shows nothing of it.
    void aSmallerDrawingShowsNothingOfTheFormer() {
        Chart chart;
        chart.reset(QString(), {QString(), 1, 9}, {QString(), 1, 9});
        chart.addLine(QStringLiteral("A"), {{1, 1}, {2, gap}, {3, 3}, {4, gap}, {5, 5}});
        chart.addLine(QStringLiteral("B"), {{1, 2}, {2, 2}});
        chart.addMarks(QStringLiteral("C"), {{1, 1}}, Qt::red);
        // Line A gives three pieces, at 1, 3 and 5, line B one and the marks one more.
        QCOMPARE(drawnSeries(chart).size(), 5);
        QCOMPARE(legendNames(chart), (QStringList{"A", "B", "C"}));
        chart.reset(QString(), {QString(), 1, 9}, {QString(), 1, 9});
        chart.addLine(QStringLiteral("D"), {{1, 4}, {2, gap}, {3, 6}});
        const QList<QXYSeries*> series = drawnSeries(chart);
        QCOMPARE(series.size(), 2);
        // The exact points are compared, since a count of series would not show a point left over
        // from A or B.
        QCOMPARE(series[0]->points(), (QList<QPointF>{{1, 4}}));
        QCOMPARE(series[1]->points(), (QList<QPointF>{{3, 6}}));
        QCOMPARE(legendNames(chart), QStringList{"D"});
        // And the former ones come back whole.
        chart.reset(QString(), {QString(), 1, 9}, {QString(), 1, 9});
        chart.addLine(QStringLiteral("A"), {{1, 1}});
        chart.addLine(QStringLiteral("B"), {{1, 2}, {2, 2}});
        chart.addMarks(QStringLiteral("C"), {{1, 1}}, Qt::red);
        QCOMPARE(drawnSeries(chart).size(), 3);
        QCOMPARE(legendNames(chart), (QStringList{"A", "B", "C"}));
    }

    // Labels too close together up the side are each cut to "...".
    void aTallRangeUpTheSideTakesFewerLabels_data() {
        // The ranges start at 0. A top of 98 in steps of 10 would take nine steps, in steps of 20
        // it takes four; 66 takes six steps of 10 and 20 takes four steps of 5.
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("interval");
        QTest::newRow("positions") << 20.0 << 5.0;
        QTest::newRow("points under seventy") << 66.0 << 10.0;
        QTest::newRow("goals near a hundred") << 98.0 << 20.0;
    }

    void aTallRangeUpTheSideTakesFewerLabels() {
        QFETCH(double, max);
        QFETCH(double, interval);
        Chart chart;
        chart.reset(QString(), {QString(), 1929, 2003}, {QString(), 0, max});
        auto* x = static_cast<QValueAxis*>(chart.chart()->axes(Qt::Horizontal).front());
        auto* y = static_cast<QValueAxis*>(chart.chart()->axes(Qt::Vertical).front());
        QCOMPARE(y->tickInterval(), interval);
        // Across, the seasons keep their steps of ten.
        QCOMPARE(x->tickInterval(), 10.0);
    }

    // Drawn again over other ranges, a chart looks as one drawn over them at once; and at a
    // pixel ratio of 1 its hairline axes look as lines a unit wide.
    void aDrawingOverOtherRangesLooksAsAFreshOne() {
        QWidget page;
        // The charts are children of the page, which deletes them when the test returns.
        auto* again = new Chart(&page);
        auto* fresh = new Chart(&page);
        auto* unitWide = new Chart(&page);
        // Each chart is 300 high and starts 320 below the one before, so they do not overlap and
        // have equal sizes, which comparing their pictures needs.
        for (int i = 0; Chart * chart : {again, fresh, unitWide})
            chart->setGeometry(0, 320 * i++, 600, 300);
        const auto draw = [](Chart& chart, double matchdays, double clubs) {
            chart.reset(QString(), {QStringLiteral("Jornada"), 1, matchdays},
                        {QStringLiteral("Puesto"), 1, clubs, true, 0.5});
            // The last point lies at the far corner of both ranges, so the line depends on the
            // ranges in use.
            chart.addLine(QStringLiteral("Alba"), {{1, 3}, {2, 1}, {matchdays, clubs}});
            chart.addMarks(QStringLiteral("Bosque"), {{3, 2}}, Qt::red);
        };
        // Only this chart is drawn over 42 by 22 first; all three are then drawn over 30 by 16,
        // and any remainder of the wider ranges would show in its picture.
        draw(*again, 42, 22);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCoreApplication::processEvents();
        // The pens are set before the drawing below, so that reset runs on axes that already have
        // them.
        for (QAbstractAxis* axis : unitWide->chart()->axes()) {
            QPen line = axis->linePen();
            line.setWidthF(1);
            axis->setLinePen(line);
        }
        for (Chart* chart : {again, fresh, unitWide})
            draw(*chart, 30, 16);
        QCoreApplication::processEvents();
        const QImage expected = fresh->grab().toImage();
        QCOMPARE(again->grab().toImage(), expected);
        // At a ratio of 2 a line one unit wide covers two device pixels and a hairline one, so the
        // pictures could not be equal there.
        if (page.devicePixelRatioF() == 1)
            QCOMPARE(unitWide->grab().toImage(), expected);
    }

    // The chart's grid stands where the axes would draw their own, up a reversed side too. The
    // axes' own lines were antialiased: their faint edges differ by a shade, a little more where
    // two of them cross; a line out of place would differ along its whole length.
    void theGridStandsWhereTheAxesOwnWould_data() {
        QTest::addColumn<double>("matchdays");
        QTest::addColumn<double>("clubs");
        QTest::addColumn<bool>("reversed");
        QTest::newRow("a season, position 1 at the top") << 42.0 << 22.0 << true;
        QTest::newRow("a short season") << 6.0 << 4.0 << true;
        QTest::newRow("points, upwards") << 30.0 << 70.0 << false;
    }

    void theGridStandsWhereTheAxesOwnWould() {
        QFETCH(double, matchdays);
        QFETCH(double, clubs);
        QFETCH(bool, reversed);
        Chart chart;
        chart.resize(500, 320);
        chart.reset(QString(), {QStringLiteral("Jornada"), 1, matchdays},
                    {QStringLiteral("Puesto"), 1, clubs, reversed, 0.5});
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        QCoreApplication::processEvents();
        // This picture has the chart's own grid. It must be taken before that grid is hidden and
        // the axes' grid lines are turned on for the second one.
        const QImage ours = chart.grab().toImage();
        QGraphicsItem* grid = nullptr;
        // The grid has no name to find it by: it is taken as the direct child of the chart with a
        // z value of 2 that is not a QGraphicsObject. Giving the grid another z value or parent
        // makes the check below fail.
        for (QGraphicsItem* item : chart.scene()->items()) {
            if (item->parentItem() == chart.chart() && item->zValue() == 2 &&
                !dynamic_cast<QGraphicsObject*>(item))
                grid = item;
        }
        QVERIFY(grid);
        grid->hide();
        for (QAbstractAxis* axis : chart.chart()->axes())
            axis->setGridLineVisible(true);
        QCoreApplication::processEvents();
        const QImage theirs = chart.grab().toImage();
        // The loop reads both pictures at the coordinates of the first, so their sizes must agree
        // before it starts.
        QCOMPARE(ours.size(), theirs.size());
        int apart = 0;
        for (int y = 0; y < ours.height(); ++y) {
            for (int x = 0; x < ours.width(); ++x) {
                const QRgb a = ours.pixel(x, y);
                const QRgb b = theirs.pixel(x, y);
                // Adds 1 for a pixel whose greys differ by more than 16 of 255, and 0 otherwise,
                // so the fainter differences of antialiased edges are not counted.
                apart += std::abs(qGray(a) - qGray(b)) > 16;
            }
        }
        // At a pixel ratio of 1 the picture has 500 x 320 = 160000 pixels, of which 20 may differ.
        QVERIFY2(apart <= 20, qPrintable(QStringLiteral("%1 pixels apart").arg(apart)));
    }

    void linedUpChartsDrawAnXAtOnePlaceOnEach() {
        QWidget page;
        // These charts are on the stack although the page is their parent. They are declared after
        // it and so destroyed before it, which takes them off its list of children; declared the
        // other way round, the page would delete them itself.
        Chart positions(&page);
        Chart points(&page);
        const Chart::Axis years{QStringLiteral("Temporada"), 1929, 2003, false, 1};
        // Another y title, wider labels and a wider legend: alone, the plot areas differ.
        positions.reset(QString(), years, {QStringLiteral("Puesto"), 1, 18, true, 1});
        positions.addLine(QStringLiteral("Puesto"), {{1950, 3}});
        points.reset(QString(), years, {QString(), 0, 120});
        points.addLine(QStringLiteral("Goles en contra"), {{1950, 40}});
        // The second, narrower width checks that lining up works again after a resize, from charts
        // already lined up for 900.
        for (const int width : {900, 700}) {
            positions.setGeometry(0, 0, width, 200);
            points.setGeometry(0, 220, width, 250);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            Chart::lineUp({&positions, &points});
            QCoreApplication::processEvents();
            // Each plot area is in its own chart's coordinates. They can be compared directly
            // because both charts start at 0 across and have the same width.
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
        // The axis was given 1 to 18 with a room of 1, so it runs from 1 - 1 = 0 to 18 + 1 = 19.
        // Reversing it does not swap its min and max.
        QCOMPARE(y->min(), 0.0);
        QCOMPARE(y->max(), 19.0);
    }

    // A rehearsal leaves charts lined up looking as they did, and a drawing after it looks as
    // it does without one.
    void aRehearsalLeavesNoTrace() {
        QWidget page;
        const Chart::Axis years{QStringLiteral("Temporada"), 1929, 2003, false, 1};
        const auto draw = [&years](Chart& chart, const QString& title, double max) {
            chart.reset(title, years, {QStringLiteral("Puesto"), 1, max, true, 1});
            chart.addLine(QStringLiteral("Puesto"), {{1950, 3}, {1951, gap}, {1960, 7}});
            chart.addMarks(QStringLiteral("Campeón"), {{1950, 1}}, Qt::red);
        };
        // Two equal pairs of charts side by side: the left one is rehearsed, the right one never
        // is and shows what the left should look like.
        std::vector<std::vector<Chart*>> pairs;
        for (const int left : {0, 720}) {
            auto* positions = new Chart(&page);
            auto* points = new Chart(&page);
            positions->setGeometry(left, 0, 700, 200);
            points->setGeometry(left, 220, 700, 250);
            // This first reset gives the charts axes to show before the rehearsal; the next test
            // covers charts that have none.
            for (Chart* chart : {positions, points})
                chart->reset(QString(), years, {QString(), 0, 1});
            pairs.push_back({positions, points});
            Chart::lineUp(pairs.back());
        }
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCoreApplication::processEvents();
        const std::vector<Chart*>& rehearsed = pairs[0];
        const QImage before = rehearsed[0]->grab().toImage();
        // The rehearsal draws a title, a broken line and a mark, so any of them left behind would
        // change the picture.
        rehearsed[0]->rehearse([&] { draw(*rehearsed[0], QStringLiteral("Alba"), 18); });
        rehearsed[1]->rehearse([&] { draw(*rehearsed[1], QStringLiteral("Alba"), 120); });
        QCoreApplication::processEvents();
        QCOMPARE(rehearsed[0]->grab().toImage(), before);
        // The second chart has no earlier picture of its own, so it is compared with its twin in
        // the other pair.
        QCOMPARE(rehearsed[1]->grab().toImage(), pairs[1][1]->grab().toImage());
        QCOMPARE(drawnSeries(*rehearsed[0]).size(), 0);
        for (const std::vector<Chart*>& pair : pairs) {
            draw(*pair[0], QStringLiteral("Bosque"), 18);
            draw(*pair[1], QStringLiteral("Bosque"), 120);
            // Lined up once both are drawn, because labels and legends help decide how wide each
            // plot area is.
            Chart::lineUp(pair);
        }
        QCoreApplication::processEvents();
        // Index 0 is the upper chart of each pair and 1 the lower; a rehearsed chart must match
        // its twin pixel for pixel.
        for (std::size_t i = 0; i < 2; ++i)
            QCOMPARE(rehearsed[i]->grab().toImage(), pairs[1][i]->grab().toImage());
    }

    // A chart never drawn shows no axes, labels or grid: a rehearsal leaves it so, and the
    // drawing after it looks as one without a rehearsal.
    void aRehearsalOfAChartNeverDrawnLeavesNoTrace() {
        // Neither chart is reset before the first pictures, so the plain one shows what a chart
        // never drawn looks like.
        QWidget page;
        auto* rehearsed = new Chart(&page);
        auto* plain = new Chart(&page);
        rehearsed->setGeometry(0, 0, 600, 300);
        plain->setGeometry(0, 320, 600, 300);
        const auto draw = [](Chart& chart) {
            chart.reset(QString(), {QStringLiteral("Jornada"), 1, 30},
                        {QStringLiteral("Puesto"), 1, 16, true, 0.5});
            chart.addLine(QStringLiteral("Alba"), {{1, 3}, {2, 1}, {30, 16}});
        };
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCoreApplication::processEvents();
        // The drawing includes a reset, so the rehearsal has to undo the axes it brings as well as
        // the line.
        rehearsed->rehearse([&] { draw(*rehearsed); });
        QCoreApplication::processEvents();
        QCOMPARE(rehearsed->grab().toImage(), plain->grab().toImage());
        for (Chart* chart : {rehearsed, plain})
            draw(*chart);
        QCoreApplication::processEvents();
        QCOMPARE(rehearsed->grab().toImage(), plain->grab().toImage());
    }
};

QTEST_MAIN(ChartTest)
#include "ChartTest.moc"
