// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TextGrid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <memory>

// A grid of short texts on its own: its headers' sections, painted from pictures kept from one
// paint to the next, look as the style paints them.
class TextGridTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void headersLookAsTheStylePaintsThem_data() {
        QTest::addColumn<int>("selectedRow");
        QTest::addColumn<int>("selectedColumn");
        QTest::newRow("nothing selected") << -1 << -1;
        QTest::newRow("a cell") << 1 << 2;
        QTest::newRow("a row") << 0 << -1;
    }

    void headersLookAsTheStylePaintsThem() {
        QFETCH(int, selectedRow);
        QFETCH(int, selectedColumn);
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
        for (TextGrid* grid : {kept, usual}) {
            grid->setGeometry(0, kept == grid ? 0 : 200, 400, 180);
            grid->setRowCount(3);
            grid->setColumnCount(3);
            grid->setVerticalHeaderLabels(clubs);
            grid->setHorizontalHeaderLabels({"1", "2", "12"});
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
