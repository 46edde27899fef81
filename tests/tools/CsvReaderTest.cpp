// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pelotrix-db/CsvReader.h"

#include <QTest>

// Each record as "line:cell|cell", a Null cell as "∅"; a malformed record as "line:!problem".
static QStringList readAll(const QString& text) {
    QStringList result;
    CsvReader reader(text);
    CsvRecord record;
    while (reader.next(record)) {
        QStringList cells;
        for (const CsvCell& cell : record.cells)
            cells.append(cell.isNull() ? QStringLiteral("∅") : cell.text);
        // A record with a problem shows the problem's text in place of its cells, whatever cells
        // it holds.
        const QString body =
            reader.problem().isEmpty() ? cells.join(u'|') : u'!' + reader.problem();
        result.append(QString::number(record.line) + u':' + body);
    }
    return result;
}

// Feeds small texts through readAll() and compares the list of rendered records, so one string
// checks the line number, the cells and the Null marks together.
class CsvReaderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsRecords_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("records");
        QTest::newRow("plain, LF") << "a,b\n1,2\n" << QStringList{"1:a|b", "2:1|2"};
        QTest::newRow("CRLF, no final break") << "a,b\r\n1,2" << QStringList{"1:a|b", "2:1|2"};
        QTest::newRow("byte order mark") << "\uFEFFa,b\n" << QStringList{"1:a|b"};
        // The third cell is an empty text, so nothing follows the last bar in "1:a|∅|".
        QTest::newRow("empty cell is Null, quoted empty is text") << "a,,\"\"\n"
                                                                  << QStringList{"1:a|∅|"};
        QTest::newRow("comma and doubled quote inside quotes")
            << "\"Unión D'Orza, S.A.\",\"Real \"\"Viejo\"\"\"\n"
            << QStringList{"1:Unión D'Orza, S.A.|Real \"Viejo\""};
        QTest::newRow("line break inside quotes counts lines")
            << "\"two\r\nlines\",x\n3,4\n"
            << QStringList{"1:two\r\nlines|x", "3:3|4"};
        QTest::newRow("blank lines skipped") << "a\n\n\nb\n" << QStringList{"1:a", "4:b"};
        QTest::newRow("blanks kept") << "  7 ,x\n" << QStringList{"1:  7 |x"};
        // The open quote runs to the end of the text, so the last line gives no record of its own.
        QTest::newRow("unterminated quote") << "a\n\"open,1\n2\n"
                                            << QStringList{"1:a", "2:!comillas sin cerrar"};
        QTest::newRow("text after closing quote, next line read")
            << "\"a\"b,1\n2\n"
            << QStringList{"1:!texto tras las comillas de cierre", "2:2"};
        QTest::newRow("quote in unquoted cell")
            << "ab\"c,1\n2\n"
            << QStringList{"1:!comillas dentro de un campo sin comillas", "2:2"};
    }
    void readsRecords() {
        QFETCH(QString, text);
        QFETCH(QStringList, records);
        QCOMPARE(readAll(text), records);
    }
};

QTEST_GUILESS_MAIN(CsvReaderTest)
#include "CsvReaderTest.moc"
