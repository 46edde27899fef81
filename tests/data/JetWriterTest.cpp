// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/writer/JetWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Feeds the Jet writer tables it must turn down and checks the error text it returns. Each data
// row pairs a Jet version and a list of tables with a fragment of the expected message; the check
// then looks for that fragment and the path in the message and makes sure no file is left behind.
// A separate case tries a path whose folder does not exist. The version type is registered with Qt
// here so that it can travel through a test data column.
Q_DECLARE_METATYPE(JetVersion)

namespace {

// Builds table "t" with the single column "c" and one row, so a refusal can only concern that
// column, its value or the table's name.
Table oneColumn(ColumnType type, Value value, int textLength = 20) {
    Table table(QStringLiteral("t"), {{QStringLiteral("c"), type, textLength}});
    table.appendRow({std::move(value)});
    return table;
}

} // namespace

// What the writer refuses, rather than writing a file that reads back different.
class JetWriterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void refuses_data();
    void refuses();
    void cannotOpen();

private:
    QTemporaryDir m_dir;
};

void JetWriterTest::refuses_data() {
    QTest::addColumn<JetVersion>("version");
    QTest::addColumn<std::vector<Table>>("tables");
    QTest::addColumn<QString>("expected");

    const auto text = [](const char16_t* s) {
        return Value::text(QString::fromUtf16(s));
    };
    QTest::newRow("Cyrillic in Jet3")
        << JetVersion::Jet3 << std::vector{oneColumn(ColumnType::Text, text(u"Москва"))}
        << QStringLiteral("U+041C, which Windows-1252 (Jet3) cannot hold");
    // U+0081 is one of the few byte values Windows-1252 leaves undefined. The "a" before it can be
    // held, so the message must name the second character.
    QTest::newRow("undefined Windows-1252 byte")
        << JetVersion::Jet3 << std::vector{oneColumn(ColumnType::Text, text(u"a\u0081"))}
        << QStringLiteral("U+0081");
    // U+26BD, the ball, fits in one UTF-16 unit; U+1F600 needs a surrogate pair, and that is what
    // puts the text outside the plane.
    QTest::newRow("beyond the BMP in Jet4")
        << JetVersion::Jet4 << std::vector{oneColumn(ColumnType::Text, text(u"gol ⚽\U0001F600"))}
        << QStringLiteral("Basic Multilingual Plane");
    QTest::newRow("too long") << JetVersion::Jet4
                              << std::vector{oneColumn(ColumnType::Text, text(u"abcdef"), 5)}
                              << QStringLiteral("longer than 5 characters");
    QTest::newRow("text in a number column")
        << JetVersion::Jet4 << std::vector{oneColumn(ColumnType::Long, text(u"7"))}
        << QStringLiteral("a number is needed");
    QTest::newRow("fraction in a Long")
        << JetVersion::Jet3 << std::vector{oneColumn(ColumnType::Long, Value::number(0.5))}
        << QStringLiteral("not a whole number");
    // A byte ends at 255, so 256 is the first value too large.
    QTest::newRow("Byte out of range")
        << JetVersion::Jet4 << std::vector{oneColumn(ColumnType::Byte, Value::number(256))}
        << QStringLiteral("out of range");
    // One below -32768, the lowest signed 16-bit number.
    QTest::newRow("Integer out of range")
        << JetVersion::Jet3 << std::vector{oneColumn(ColumnType::Integer, Value::number(-32769))}
        << QStringLiteral("out of range");
    // The two tables differ in column type, so only the shared name can be the reason.
    QTest::newRow("same table twice")
        << JetVersion::Jet4
        << std::vector{oneColumn(ColumnType::Long, Value()), oneColumn(ColumnType::Byte, Value())}
        << QStringLiteral("two tables are named \"t\"");
}

void JetWriterTest::refuses() {
    QFETCH(JetVersion, version);
    QFETCH(std::vector<Table>, tables);
    QFETCH(QString, expected);
    const QString path = m_dir.filePath(QStringLiteral("refused.mdb"));
    const QString error = writeJetFile(path, tables, version);
    QVERIFY2(error.contains(expected), qPrintable(error));
    QVERIFY2(error.contains(path), qPrintable(error));
    // The data rows share this path, so a file left by one of them would also fail the rows after
    // it.
    QVERIFY(!QFile::exists(path));
}

void JetWriterTest::cannotOpen() {
    const QString path = m_dir.filePath(QStringLiteral("no/such/folder/x.mdb"));
    const QString error =
        writeJetFile(path, {oneColumn(ColumnType::Long, Value::number(1))}, JetVersion::Jet4);
    // Only the start is compared, which leaves the wording of the reason after the path open.
    QVERIFY2(error.startsWith(QStringLiteral("cannot open ") + path), qPrintable(error));
}

QTEST_GUILESS_MAIN(JetWriterTest)
#include "JetWriterTest.moc"
