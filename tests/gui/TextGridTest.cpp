// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TextGrid.h"

#include "ui/KeptScrollBar.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <memory>

// A grid of short texts on its own: its headers' sections and its scroll bars, painted from
// pictures kept from one paint to the next, look as the style paints them.
class TextGridTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void headersLookAsTheStylePaintsThem_data() {
        QTest::addColumn<int>("selectedRow");
        QTest::addColumn<int>("selectedColumn");
        QTest::addColumn<bool>("sizesKeptAhead");
        QTest::newRow("nothing selected") << -1 << -1 << false;
        QTest::newRow("a cell") << 1 << 2 << false;
        QTest::newRow("a row") << 0 << -1 << false;
        QTest::newRow("sections measured ahead") << -1 << -1 << true;
    }

    void headersLookAsTheStylePaintsThem() {
        QFETCH(int, selectedRow);
        QFETCH(int, selectedColumn);
        QFETCH(bool, sizesKeptAhead);
        QWidget page;
        auto* kept = new TextGrid(&page);
        auto* usual = new TextGrid(&page);
        // As a table view's own headers are.
        for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
            auto* header = new QHeaderView(orientation, usual);
            header->setSectionsClickable(true);
            header->setHighlightSections(true);
            if (orientation == Qt::Horizontal)
                usual->setHorizontalHeader(header);
            else
                usual->setVerticalHeader(header);
        }
        const QStringList clubs = {QStringLiteral("Écija"), QStringLiteral("Real Ñandú"),
                                   QStringLiteral("Águilas de Getafe")};
        const QStringList numbers = {"1", "2", "12"};
        if (sizesKeptAhead) {
            kept->keepHeaderSizes(Qt::Vertical, clubs);
            kept->keepHeaderSizes(Qt::Horizontal, numbers);
        }
        for (TextGrid* grid : {kept, usual}) {
            grid->setGeometry(0, kept == grid ? 0 : 200, 400, 180);
            grid->setRowCount(3);
            grid->setColumnCount(3);
            grid->setVerticalHeaderLabels(clubs);
            grid->setHorizontalHeaderLabels(numbers);
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 3; ++column)
                    grid->setItem(row, column, new QTableWidgetItem(QStringLiteral("2-1")));
            }
        }
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Painted once with nothing selected, to keep the sections' pictures, then with the
        // selection, whose sections look otherwise.
        kept->horizontalHeader()->viewport()->grab();
        kept->verticalHeader()->viewport()->grab();
        for (TextGrid* grid : {kept, usual}) {
            if (selectedColumn >= 0)
                grid->setCurrentCell(selectedRow, selectedColumn);
            else if (selectedRow >= 0)
                grid->selectRow(selectedRow);
        }
        for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
            QHeaderView* from =
                orientation == Qt::Horizontal ? kept->horizontalHeader() : kept->verticalHeader();
            QHeaderView* to =
                orientation == Qt::Horizontal ? usual->horizontalHeader() : usual->verticalHeader();
            QCOMPARE(from->size(), to->size());
            QCOMPARE(from->viewport()->grab().toImage(), to->viewport()->grab().toImage());
        }
    }

    // The grid fills its own lines where the view would stroke them: scrolled, with a cell
    // selected, in a grid wider and taller than its cells.
    void gridLinesStandWhereTheViewsOwnWould_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("scrolledTo");
        QTest::newRow("fewer rows than room") << 4 << 0;
        QTest::newRow("scrolled down") << 30 << 12;
    }

    void gridLinesStandWhereTheViewsOwnWould() {
        QFETCH(int, rows);
        QFETCH(int, scrolledTo);
        QWidget page;
        auto* kept = new TextGrid(&page);
        auto* usual = new QTableWidget(&page);
        for (QTableWidget* grid : {static_cast<QTableWidget*>(kept), usual}) {
            grid->setGeometry(0, kept == grid ? 0 : 260, 420, 240);
            grid->setRowCount(rows);
            grid->setColumnCount(5);
            for (int row = 0; row < rows; ++row) {
                for (int column = 0; column < 5; ++column) {
                    if (row != column)
                        grid->setItem(row, column, new QTableWidgetItem(QStringLiteral("2-1")));
                }
            }
            grid->setColumnWidth(2, 70);
            // Neither with the focus, which the first would take: a focused cell looks otherwise.
            grid->setFocusPolicy(Qt::NoFocus);
            grid->setCurrentCell(1, 3);
        }
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        for (QTableWidget* grid : {static_cast<QTableWidget*>(kept), usual})
            grid->scrollToItem(grid->item(scrolledTo, 0), QAbstractItemView::PositionAtTop);
        QCoreApplication::processEvents();
        QCOMPARE(kept->viewport()->grab().toImage(), usual->viewport()->grab().toImage());
    }

    void scrollBarsLookAsTheStylePaintsThem_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("down, at the top") << int(Qt::Vertical) << 300 << 0 << true;
        QTest::newRow("down, midway") << int(Qt::Vertical) << 300 << 170 << true;
        QTest::newRow("across, at the end") << int(Qt::Horizontal) << 90 << 90 << true;
        QTest::newRow("nothing to scroll") << int(Qt::Horizontal) << 0 << 0 << true;
        QTest::newRow("disabled") << int(Qt::Vertical) << 300 << 40 << false;
    }

    void scrollBarsLookAsTheStylePaintsThem() {
        QFETCH(int, orientation);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(bool, enabled);
        QWidget page;
        const auto direction = static_cast<Qt::Orientation>(orientation);
        // One look kept: a second one takes its place.
        auto* kept = new KeptScrollBar(direction, 1, &page);
        auto* usual = new QScrollBar(direction, &page);
        for (QScrollBar* bar : {static_cast<QScrollBar*>(kept), usual}) {
            // One after the other along their length, at the same place across it.
            const int along = bar == kept ? 30 : 250;
            if (direction == Qt::Vertical)
                bar->setGeometry(30, along, 16, 200);
            else
                bar->setGeometry(along, 30, 200, 16);
            bar->setRange(0, maximum);
            bar->setPageStep(60);
            bar->setValue(value);
            bar->setEnabled(enabled);
        }
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // A bar that covers itself whole is grabbed without an alpha channel: the pixels count.
        const auto picture = [](QScrollBar* bar) {
            return bar->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        const QImage expected = picture(usual);
        // The first paint keeps the picture, the second draws it.
        QCOMPARE(picture(kept), expected);
        QCOMPARE(picture(kept), expected);
        // Another position is another picture, and the first one's comes back as it was.
        for (QScrollBar* bar : {static_cast<QScrollBar*>(kept), usual})
            bar->setValue(maximum / 2);
        QCOMPARE(picture(kept), picture(usual));
        for (QScrollBar* bar : {static_cast<QScrollBar*>(kept), usual})
            bar->setValue(value);
        QCOMPARE(picture(kept), expected);
    }

    // Fitted, the grid is laid out at once, its scroll bars too: a later pass of the event loop
    // finds nothing left to lay out or to paint otherwise.
    void fittedColumnsAreLaidOutAtOnce() {
        TextGrid grid;
        grid.resize(300, 150);
        grid.setRowCount(3);
        grid.setColumnCount(12);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 12; ++column)
                grid.setItem(row, column, new QTableWidgetItem(QStringLiteral("2-1")));
        }
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        const int unfitted = grid.horizontalScrollBar()->maximum();
        grid.fitColumns();
        const int fitted = grid.horizontalScrollBar()->maximum();
        QVERIFY(fitted < unfitted);
        const QImage atOnce = grid.grab().toImage();
        QCoreApplication::processEvents();
        QCOMPARE(grid.horizontalScrollBar()->maximum(), fitted);
        QCOMPARE(grid.grab().toImage(), atOnce);
    }
};

QTEST_MAIN(TextGridTest)
#include "TextGridTest.moc"
