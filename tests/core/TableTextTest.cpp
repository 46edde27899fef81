// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TableText.h"

#include <QTest>

using TableText::Rows;

// Runs one set of rows through both text formats, tab-separated and CSV, and compares each result
// with the exact text expected. Every data row carries both expectations, so the differences in
// line ends, quoting and blanks stand side by side.
class TableTextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void formats_data() {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QString>("tsv");
        QTest::addColumn<QString>("csv");
        // The last line is ended too, with \n in the tab-separated text and \r\n in CSV.
        QTest::newRow("header and rows")
            << Rows{{"Puesto", "Equipo"}, {"1", "Real Club"}, {"2", "Atlético"}}
            << QStringLiteral("Puesto\tEquipo\n1\tReal Club\n2\tAtlético\n")
            << QStringLiteral("Puesto,Equipo\r\n1,Real Club\r\n2,Atlético\r\n");
        // Each tab becomes one blank, so two tabs give two blanks. CSV gets the same replacement,
        // although a tab would not split a field there.
        QTest::newRow("a tab inside an item is a blank")
            << Rows{{"Estadísticas"}, {"Ganados\t\t12"}}
            << QStringLiteral("Estadísticas\nGanados  12\n")
            << QStringLiteral("Estadísticas\r\nGanados  12\r\n");
        // A semicolon also calls for quotes in CSV, and an inner quote is doubled. The empty item
        // stays bare, and the tab-separated text quotes nothing.
        QTest::newRow("quotes, commas and edge blanks are quoted")
            << Rows{{"a,b", "say \"hi\"", " x", "y "}, {"", "plain", "7", "1;2"}}
            << QStringLiteral("a,b\tsay \"hi\"\t x\ty \n\tplain\t7\t1;2\n")
            << QStringLiteral("\"a,b\",\"say \"\"hi\"\"\",\" x\",\"y \"\r\n,plain,7,\"1;2\"\r\n");
        // The break turns into a blank within the item, so CSV has no need to quote it.
        QTest::newRow("a line break stays inside its line")
            << Rows{{"one\ntwo"}} << QStringLiteral("one two\n") << QStringLiteral("one two\r\n");
        QTest::newRow("nothing") << Rows{} << QString() << QString();
    }

    void formats() {
        QFETCH(Rows, rows);
        QFETCH(QString, tsv);
        QFETCH(QString, csv);
        QCOMPARE(TableText::tsv(rows), tsv);
        QCOMPARE(QString::fromUtf8(TableText::csv(rows)), csv);
    }
};

QTEST_GUILESS_MAIN(TableTextTest)
#include "TableTextTest.moc"
