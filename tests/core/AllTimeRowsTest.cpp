// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AllTimeRows.h"

#include "tests/support/MemoryTables.h"

#include <QTest>

// Runs allTimeRows over a small in-memory table and checks both the order of the rows and the text
// of their cells. The data method names two columns, table and shown, and QTest runs the test
// method once for each data row, fetching them by those names.
class AllTimeRowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rows_data();
    void rows();
};

void AllTimeRowsTest::rows_data() {
    QTest::addColumn<QList<QStringList>>("table");
    QTest::addColumn<QStringList>("shown");
    // In the record set's order, by position; a Null shows empty.
    QTest::newRow("two clubs") << QList<QStringList>{{"#2", "Beta", "#90", "#70", "#60", "#3"},
                                                     {"#1", "Alfa", "#100", "#80", "#50", "~"}}
                               << QStringList{"1|Alfa|100|80|50|", "2|Beta|90|70|60|3"};
    QTest::newRow("an empty table gives nothing") << QList<QStringList>{} << QStringList{};
}

void AllTimeRowsTest::rows() {
    QFETCH(QList<QStringList>, table);
    QFETCH(QStringList, shown);
    const Table tempotot =
        memoryTable(QStringLiteral("tempotot"),
                    {"#puesto", "equipo", "#puntos", "#gf", "#gc", "#temporadas"}, table);
    // Ordered by puesto: the row stored second has puesto 1, so Alfa must come out first.
    RecordSet RsTempotot(tempotot, {{"puesto"}});
    QStringList lines;
    // A Null last cell still gets its bar, hence the expected "1|Alfa|100|80|50|".
    for (const AllTimeRow& row : allTimeRows(RsTempotot))
        lines.append(QStringList(row.begin(), row.end()).join(u'|'));
    QCOMPARE(lines, shown);
}

QTEST_GUILESS_MAIN(AllTimeRowsTest)
#include "AllTimeRowsTest.moc"
