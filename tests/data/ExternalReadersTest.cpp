// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LeagueReader.h"
#include "data/jet/Database.h"
#include "data/writer/JetWriter.h"
#include "tests/support/HostileLeague.h"
#include "tests/support/LeagueFixture.h"
#include "tests/support/RoundTripTables.h"
#include "tools/pelotrix-db/DemoFolder.h"
#include "tools/pelotrix-db/DemoLeague.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

// One field of mdb-export's CSV: texts come quoted, numbers and Null bare.
struct CsvField {
    // Holds the content without its outer quotes, and with doubled quotes reduced to one.
    QString text;
    // Tells a text that happens to read NULL from a bare NULL, which means no value.
    bool quoted = false;
};

using CsvRows = QList<QList<CsvField>>;

// Walks the text once with a single index, taking one field per pass and then the separator after
// it. Commas and line breaks inside quotes belong to the field, which is why the text cannot
// simply be split into lines. For example, "a""b",5 gives one row with the quoted field a"b and
// the bare field 5.
CsvRows parseCsv(QStringView csv) {
    CsvRows rows;
    QList<CsvField> row;
    qsizetype i = 0;
    const qsizetype size = csv.size();
    while (i < size) {
        CsvField field;
        if (csv[i] == u'"') {
            field.quoted = true;
            ++i;
            // Each pass takes the text up to the next quote. Another quote right behind it means a
            // literal quote and one more pass; anything else ends the field.
            for (;;) {
                const qsizetype quote = csv.indexOf(u'"', i);
                // Without a closing quote the field runs to the end of the text.
                const qsizetype end = quote < 0 ? size : quote;
                field.text += csv.mid(i, end - i);
                i = end + 1;
                // The bounds test must precede the look at csv[i], because i may already lie past
                // the end.
                if (quote < 0 || i >= size || csv[i] != u'"')
                    break;
                field.text += u'"'; // a doubled quote
                ++i;
            }
        } else {
            qsizetype end = i;
            while (end < size && csv[end] != u',' && csv[end] != u'\n')
                ++end;
            field.text = csv.mid(i, end - i).toString();
            i = end;
        }
        row.append(field);
        // A comma leaves the row open. Otherwise the row is complete, also when the text ends
        // without a line break.
        if (i < size && csv[i] == u',') {
            ++i;
        } else {
            ++i; // the end of the line
            rows.append(row);
            row.clear();
        }
    }
    return rows;
}

// What mdb-export prints for Null (and for the empty text, which it cannot tell apart).
const QString exportNull = QStringLiteral("NULL");

// Used in failure messages. The quotes keep an empty text apart from Null and a text of digits
// apart from a number.
QString shown(const Value& value) {
    if (value.isNull())
        return QStringLiteral("Null");
    return value.isText() ? QLatin1Char('"') + value.toText() + QLatin1Char('"') : value.toText();
}

// Windows-1252 leaves five bytes undefined; we read them as Windows does (the C1 control of the
// same number), mdb-export prints "?" and mdb-reader U+FFFD for them.
bool sameText(const QString& ours, const QString& theirs, QChar replacement) {
    // Equal lengths are settled first, so the loop may index both texts. Each replacement stands
    // for exactly one character.
    if (ours.size() != theirs.size())
        return false;
    for (qsizetype i = 0; i < ours.size(); ++i) {
        const char16_t c = ours[i].unicode();
        const bool undefined = c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
        // The replacement is accepted just for the undefined codes: U+0081 may come back as "?",
        // but an "A" may not.
        if (ours[i] != theirs[i] && !(undefined && theirs[i] == replacement))
            return false;
    }
    return true;
}

// The tolerance scales with b: at 1e-7, a value of 2000000 may be off by 0.2. When b is 0 the
// match has to be exact.
bool near(double a, double b, double relative) {
    return std::fabs(a - b) <= relative * std::fabs(b);
}

// mdb-export is exact for whole numbers, texts, Currency and binary; it prints Doubles with 16
// significant digits and Singles with 8, and loses dates outside 1899 to 4637, which are left
// to mdb-reader.
bool sameAsExport(jet::Type type, const Value& value, const CsvField& field) {
    // Null and empty values are settled before the type is looked at, and either spelling is
    // accepted for both, because the export does not reliably separate them.
    if (value.isNull() || (value.isText() && value.toText().isEmpty()) ||
        (value.isBytes() && value.toBytes().isEmpty()))
        return (!field.quoted && field.text == exportNull) ||
               (field.quoted && field.text.isEmpty());
    bool ok = false;
    switch (type) {
    case jet::Type::DateTime:
        return true;
    case jet::Type::Text:
    case jet::Type::Memo:
        return field.quoted && sameText(value.toText(), field.text, QLatin1Char('?'));
    case jet::Type::Guid: {
        // In binary mode mdb-export gives a replication ID as the hex of its text, which
        // leaves out the dash before the last group.
        QString exported = QString::fromLatin1(QByteArray::fromHex(field.text.toLatin1()));
        return exported.remove(QLatin1Char('-')) == value.toText().remove(QLatin1Char('-'));
    }
    case jet::Type::Binary:
    case jet::Type::Ole:
        // Both sides are hex, as the export is run in hex mode; the case of the digits carries no
        // meaning.
        return field.text.compare(QString::fromLatin1(value.toBytes().toHex()),
                                  Qt::CaseInsensitive) == 0;
    case jet::Type::Single:
        // The conversion inside near sets ok, and && guarantees that ok is read afterwards.
        // Without that test, unreadable text would convert to 0 and pass for a stored zero.
        return !field.quoted && near(field.text.toDouble(&ok), value.toNumber(), 1e-7) && ok;
    case jet::Type::Double:
    case jet::Type::Numeric:
        return !field.quoted && near(field.text.toDouble(&ok), value.toNumber(), 1e-15) && ok;
    // The remaining types are compared without tolerance.
    default:
        return !field.quoted && field.text.toDouble(&ok) == value.toNumber() && ok;
    }
}

// mdb-reader's own reading of a date: milliseconds since 1970, rounded as JavaScript does.
double mdbReaderMilliseconds(double days) {
    // Day 25569 is 1 January 1970, so 25569.5 gives 43200000, noon of that day. Adding 0.5 and
    // taking the floor rounds halves upwards for dates before 1970 too, where std::round would go
    // away from zero and miss by a millisecond.
    return std::floor((days - 25569) * 86400 * 1000 + 0.5);
}

bool sameAsMdbReader(jet::Type type, const Value& value, const QJsonValue& json) {
    // Booleans come before the Null test, so a JSON null never passes for one. Any number other
    // than 0 counts as true.
    if (type == jet::Type::Boolean)
        return json.isBool() && json.toBool() == (value.toNumber() != 0);
    if (value.isNull())
        return json.isNull();
    switch (type) {
    // Dates arrive wrapped in an object under "ms", and binary values likewise under "hex", since
    // JSON has no type for either.
    case jet::Type::DateTime:
        return json.toObject().value(QStringLiteral("ms")).toDouble() ==
               mdbReaderMilliseconds(value.toNumber());
    // Currency arrives as a string. It is turned into a double and must then be equal, while
    // Numeric below is allowed a small relative error.
    case jet::Type::Currency:
        return json.isString() && json.toString().toDouble() == value.toNumber();
    case jet::Type::Numeric:
        return json.isString() && near(json.toString().toDouble(), value.toNumber(), 1e-15);
    // Skipping the first character and taking 36 keeps the 32 hex digits and four dashes between
    // the braces.
    case jet::Type::Guid:
        // mdb-reader leaves out the braces and writes lower-case hex.
        return json.isString() && json.toString() == value.toText().mid(1, 36).toLower();
    case jet::Type::Binary:
    case jet::Type::Ole:
        return json.toObject().value(QStringLiteral("hex")).toString() ==
               QString::fromLatin1(value.toBytes().toHex());
    case jet::Type::Text:
    case jet::Type::Memo:
        return json.isString() && sameText(value.toText(), json.toString(), QChar(0xFFFD));
    default:
        return json.isDouble() && json.toDouble() == value.toNumber();
    }
}

// Returns what the program printed, or an empty array after a warning if it did not start, took
// over a minute, crashed or ended with a status other than 0. Callers notice a failure by the
// missing output.
QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The output is decoded as UTF-8 later, so the tools are run in a UTF-8 locale whatever the
    // tester's own is.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

// Works on its own copy, so the caller's list keeps its order. The readers need not list tables in
// the same order, hence the sorting before a comparison.
QStringList sorted(QStringList names) {
    names.sort();
    return names;
}

} // namespace

// Every table of a file reads the same with our reader, with mdb-export and with the npm
// package mdb-reader: the writer's files (the demo league, the hostile fixture, both in Jet3 and
// Jet4) and files made by Access (tests/data/samples).
class ExternalReadersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sameValues_data();
    void sameValues();
    void samplesAreNoLeague_data();
    void samplesAreNoLeague();

private:
    // Gives back the path of the new file or, on failure, the error text in its place.
    QString writeTables(const QString& name, const std::vector<Table>& tables, JetVersion version);
    QStringList samples() const;

    QTemporaryDir m_dir;
    LeagueFixture m_hostile;
    std::vector<std::pair<QString, QString>> m_files; // row name, path
    // Under each path lies an object keyed by table name, whose entries hold "columns" and "rows".
    QJsonObject m_mdbReader;                          // by path
    QString m_mdbExport;
    QString m_mdbTables;
    QString m_node;
    QString m_script;
    QString m_samples;
};

QString ExternalReadersTest::writeTables(const QString& name, const std::vector<Table>& tables,
                                         JetVersion version) {
    const QString path = m_dir.filePath(name);
    const QString error = writeJetFile(path, tables, version);
    return error.isEmpty() ? path : error;
}

// Gathers the databases kept in the source tree and those unpacked into the temporary folder. It
// depends on initTestCase having set m_samples and unpacked the archive; before that the list
// would come out short.
QStringList ExternalReadersTest::samples() const {
    QStringList paths;
    for (const QString& folder : {m_samples, m_dir.filePath(QStringLiteral("variety"))}) {
        const QDir dir(folder);
        for (const QString& name :
             dir.entryList({QStringLiteral("*.mdb")}, QDir::Files, QDir::Name))
            paths.append(dir.filePath(name));
    }
    return paths;
}

// Finds the outside programs, prepares every file to be compared and collects mdb-reader's
// answers. Qt runs no test function if this fails, so a missing tool shows up as a failure and not
// as a silent skip.
void ExternalReadersTest::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_mdbExport = QStandardPaths::findExecutable(QStringLiteral("mdb-export"));
    m_mdbTables = QStandardPaths::findExecutable(QStringLiteral("mdb-tables"));
    m_node = QStandardPaths::findExecutable(QStringLiteral("node"));
    const QString source = qEnvironmentVariable("PELOTRIX_SOURCE_DIR");
    m_script = source + QStringLiteral("/tests/node/dump-tables.mjs");
    m_samples = source + QStringLiteral("/tests/data/samples");
    QVERIFY2(!m_mdbExport.isEmpty() && !m_mdbTables.isEmpty(),
             "mdb-export (Debian mdbtools) is not installed");
    QVERIFY2(!m_node.isEmpty(), "node is not installed");
    QVERIFY2(QFile::exists(m_script), qPrintable(m_script));
    const QString variety = m_dir.filePath(QStringLiteral("variety"));
    QVERIFY(QDir().mkpath(variety));
    // The archive has to be unpacked before samples() is called below, or its databases would be
    // left out.
    QCOMPARE(
        QProcess::execute(QStringLiteral("tar"),
                          {QStringLiteral("-xJf"), m_samples + QStringLiteral("/variety.tar.xz"),
                           QStringLiteral("-C"), variety}),
        0);
    for (const JetVersion version : {JetVersion::Jet3, JetVersion::Jet4}) {
        const QString suffix =
            version == JetVersion::Jet3 ? QStringLiteral("Jet3") : QStringLiteral("Jet4");
        m_files.emplace_back(QStringLiteral("round trip ") + suffix,
                             writeTables(QStringLiteral("round-trip-%1.mdb").arg(suffix),
                                         roundTripTables(version, 5000), version));
        m_files.emplace_back(
            QStringLiteral("demo league ") + suffix,
            writeTables(QStringLiteral("demo-%1.mdb").arg(suffix), DemoLeague().tables(), version));
    }
    // Jet3 holds Windows-1252 only, which most hostile names are not.
    fillHostileLeague(m_hostile, clubOutsideTheFolder(QStringLiteral("outside")));
    // The fixture is written in Jet4 alone, for the reason given above.
    const QString written = m_hostile.write(JetVersion::Jet4);
    QVERIFY2(written.isEmpty(), qPrintable(written));
    m_files.emplace_back(QStringLiteral("hostile fixture Jet4"),
                         m_hostile.path(QStringLiteral("futbol.mdb")));
    for (const QString& sample : samples())
        m_files.emplace_back(QFileInfo(sample).fileName(), sample);

    // One run of node for every file: its start-up is most of its time.
    QStringList arguments = {m_script};
    for (const auto& file : m_files) {
        // This also catches a failed writeTables: its error text sits where the path should be,
        // names no existing file and is printed here.
        QVERIFY2(QFile::exists(file.second), qPrintable(file.second));
        arguments.append(file.second);
    }
    // If node fails, the output is empty, the parsed object has no entries and the size check
    // below fails.
    m_mdbReader = QJsonDocument::fromJson(run(m_node, arguments)).object();
    QCOMPARE(m_mdbReader.size(), qsizetype(m_files.size()));
}

void ExternalReadersTest::sameValues_data() {
    QTest::addColumn<QString>("path");
    for (const auto& [name, path] : m_files)
        QTest::newRow(qPrintable(name)) << path;
}

// Reads one file with all three readers, narrowing step by step: table names, then row and column
// counts, column names and finally each cell. The size checks come before the indexing that relies
// on them.
void ExternalReadersTest::sameValues() {
    QFETCH(QString, path);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    jet::Database database;
    const QString opened = database.open(path);
    QVERIFY2(opened.isEmpty(), qPrintable(opened));

    const QJsonObject mdbReader = m_mdbReader.value(path).toObject();
    // With -1 the tool prints one name per line; the empty piece after the last line break is
    // dropped.
    const QStringList listed = QString::fromUtf8(run(m_mdbTables, {QStringLiteral("-1"), path}))
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(sorted(database.tableNames()), sorted(mdbReader.keys()));
    QCOMPARE(sorted(database.tableNames()), sorted(listed));

    for (const QString& name : database.tableNames()) {
        // Holds the table together with the name and type of each column. The type chooses the
        // rule by which a cell is compared.
        jet::TableContents contents;
        const QString read = database.readTable(name, contents);
        QVERIFY2(read.isEmpty(), qPrintable(read));
        const Table& table = contents.table;
        // Binary values are requested as hex and Null as exportNull, the two forms sameAsExport
        // expects.
        const CsvRows exported = parseCsv(
            QString::fromUtf8(run(m_mdbExport, {QStringLiteral("-b"), QStringLiteral("hex"),
                                                QStringLiteral("-0"), exportNull, path, name})));
        const QJsonObject other = mdbReader.value(name).toObject();
        const QJsonArray otherColumns = other.value(QStringLiteral("columns")).toArray();
        const QJsonArray otherRows = other.value(QStringLiteral("rows")).toArray();
        // Even a table without rows exports its header, so no output at all means the export
        // failed. This must be known before exported[0] is used.
        QVERIFY2(!exported.isEmpty(), qPrintable(name));
        QCOMPARE(exported.size(), table.rowCount() + 1); // with the header
        QCOMPARE(otherRows.size(), table.rowCount());
        QCOMPARE(exported[0].size(), table.columnCount());
        QCOMPARE(otherColumns.size(), table.columnCount());
        for (int c = 0; c < table.columnCount(); ++c) {
            QCOMPARE(exported[0][c].text, contents.columns[c].name);
            QCOMPARE(otherColumns[c].toString(), contents.columns[c].name);
        }
        // Rows are paired by position, so the readers must agree on row order as well. In the
        // export, row r sits at r + 1, behind the header.
        for (int r = 0; r < table.rowCount(); ++r) {
            const QJsonArray otherRow = otherRows[r].toArray();
            QCOMPARE(exported[r + 1].size(), table.columnCount());
            for (int c = 0; c < table.columnCount(); ++c) {
                const jet::Type type = contents.columns[c].type;
                const Value& value = table.at(r, c);
                const CsvField& field = exported[r + 1][c];
                // Kept in a variable so that the failure below can name the reader that disagrees.
                const bool asExport = sameAsExport(type, value, field);
                if (asExport && sameAsMdbReader(type, value, otherRow[c]))
                    continue;
                const QString where = QStringLiteral("%1 row %2 column %3, ours %4")
                                          .arg(name)
                                          .arg(r)
                                          .arg(contents.columns[c].name, shown(value));
                // A failed check leaves the function here, so the QFAIL after it is reached when
                // mdb-reader alone differs. Values are cut to 80 characters to keep long ones from
                // flooding the log.
                QVERIFY2(asExport,
                         qPrintable(where + QStringLiteral(", mdb-export ") + field.text.left(80)));
                // The value is put into an array because a JSON document needs an array or an
                // object at its top.
                QFAIL(qPrintable(
                    where + QStringLiteral(", mdb-reader ") +
                    QString::fromUtf8(
                        QJsonDocument(QJsonArray{otherRow[c]}).toJson(QJsonDocument::Compact))
                        .left(80)));
            }
        }
    }
}

void ExternalReadersTest::samplesAreNoLeague_data() {
    QTest::addColumn<QString>("path");
    // The generated files are left out, since the demo league among them is a real league.
    for (const QString& sample : samples())
        QTest::newRow(qPrintable(QFileInfo(sample).fileName())) << sample;
}

// None of the samples is a league database; each is refused for its first missing table.
void ExternalReadersTest::samplesAreNoLeague() {
    QFETCH(QString, path);
    // The samples are sound databases that sameValues opens, so the refusal has to come from the
    // league's own demands.
    const ReadResult read = readLeagueFile(path);
    // The end of the message is compared, which pins the table named as missing; the check after
    // it asks for the path.
    QVERIFY2(read.error.endsWith(QStringLiteral("falta la tabla «equipos».")),
             qPrintable(read.error));
    QVERIFY2(read.error.contains(path), qPrintable(read.error));
}

QTEST_GUILESS_MAIN(ExternalReadersTest)
#include "ExternalReadersTest.moc"
