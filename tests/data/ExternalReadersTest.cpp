#include "data/LeagueReader.h"
#include "data/writer/JetWriter.h"
#include "tests/support/RoundTripTables.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

Q_DECLARE_METATYPE(JetVersion)

namespace {

// One field of mdb-export's CSV: texts come quoted, numbers and Null bare.
struct CsvField {
    QString text;
    bool quoted = false;
};

using CsvRows = QList<QList<CsvField>>;

CsvRows parseCsv(const QString& csv) {
    CsvRows rows;
    QList<CsvField> row;
    CsvField field;
    bool inQuotes = false;
    for (qsizetype i = 0; i < csv.size(); ++i) {
        const QChar c = csv[i];
        if (inQuotes) {
            if (c == u'"' && i + 1 < csv.size() && csv[i + 1] == u'"') {
                field.text += c;
                ++i;
            } else if (c == u'"') {
                inQuotes = false;
            } else {
                field.text += c;
            }
        } else if (c == u'"') {
            inQuotes = true;
            field.quoted = true;
        } else if (c == u',') {
            row.append(field);
            field = CsvField();
        } else if (c == u'\n') {
            row.append(field);
            rows.append(row);
            row.clear();
            field = CsvField();
        } else {
            field.text += c;
        }
    }
    return rows;
}

QString shown(const Value& value) {
    if (value.isNull())
        return QStringLiteral("Null");
    return value.isText() ? QLatin1Char('"') + value.toText() + QLatin1Char('"') : value.toText();
}

// mdb-export prints Null and the empty text alike, and doubles with 16 significant digits.
bool sameAsExport(const Value& value, const CsvField& field) {
    if (value.isNull() || (value.isText() && value.toText().isEmpty()))
        return !field.quoted && field.text.isEmpty();
    if (value.isText())
        return field.quoted && field.text == value.toText();
    bool ok = false;
    const double number = field.text.toDouble(&ok);
    return !field.quoted && ok &&
           std::fabs(number - value.toNumber()) <= 1e-15 * std::fabs(value.toNumber());
}

bool sameAsMdbReader(const Value& value, const QJsonValue& json) {
    if (value.isNull())
        return json.isNull();
    if (value.isText())
        return json.isString() && json.toString() == value.toText();
    return json.isDouble() && json.toDouble() == value.toNumber();
}

QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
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

} // namespace

// A file from the writer, read by mdb-export and by the npm package mdb-reader, gives the
// values our reader gives.
class ExternalReadersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sameValues_data();
    void sameValues();

private:
    QTemporaryDir m_dir;
    QString m_mdbExport;
    QString m_node;
    QString m_script;
};

void ExternalReadersTest::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_mdbExport = QStandardPaths::findExecutable(QStringLiteral("mdb-export"));
    m_node = QStandardPaths::findExecutable(QStringLiteral("node"));
    m_script =
        qEnvironmentVariable("PELOTRIX_SOURCE_DIR") + QStringLiteral("/tests/node/dump-tables.mjs");
    QVERIFY2(!m_mdbExport.isEmpty(), "mdb-export (Debian mdbtools) is not installed");
    QVERIFY2(!m_node.isEmpty(), "node is not installed");
    QVERIFY2(QFile::exists(m_script), qPrintable(m_script));
}

void ExternalReadersTest::sameValues_data() {
    QTest::addColumn<JetVersion>("version");
    QTest::newRow("Jet3") << JetVersion::Jet3;
    QTest::newRow("Jet4") << JetVersion::Jet4;
}

void ExternalReadersTest::sameValues() {
    QFETCH(JetVersion, version);
    const QString path = m_dir.filePath(QStringLiteral("external.mdb"));
    const QString error = writeJetFile(path, roundTripTables(version, 5000), version);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const ReadResult read = readLeagueFile(path);
    QVERIFY2(read.ok(), qPrintable(read.error));

    const QByteArray json = run(m_node, {m_script, path});
    QVERIFY(!json.isEmpty());
    const QJsonObject mdbReader = QJsonDocument::fromJson(json).object();

    for (const Table& table : read.database.tables()) {
        const CsvRows exported =
            parseCsv(QString::fromUtf8(run(m_mdbExport, {path, table.name()})));
        const QJsonObject other = mdbReader.value(table.name()).toObject();
        const QJsonArray otherRows = other.value(QStringLiteral("rows")).toArray();
        QCOMPARE(exported.size(), table.rowCount() + 1); // with the header
        QCOMPARE(otherRows.size(), table.rowCount());
        for (int c = 0; c < table.columnCount(); ++c) {
            QCOMPARE(exported[0][c].text, table.columns()[c].name);
            QCOMPARE(other.value(QStringLiteral("columns")).toArray()[c].toString(),
                     table.columns()[c].name);
        }
        for (int r = 0; r < table.rowCount(); ++r) {
            const QJsonArray otherRow = otherRows[r].toArray();
            for (int c = 0; c < table.columnCount(); ++c) {
                const Value& value = table.at(r, c);
                const QString where = QStringLiteral("%1 row %2 column %3, ours %4")
                                          .arg(table.name())
                                          .arg(r)
                                          .arg(table.columns()[c].name, shown(value));
                QVERIFY2(
                    sameAsExport(value, exported[r + 1][c]),
                    qPrintable(where + QStringLiteral(", mdb-export ") + exported[r + 1][c].text));
                QVERIFY2(sameAsMdbReader(value, otherRow[c]),
                         qPrintable(where + QStringLiteral(", mdb-reader ") +
                                    otherRow[c].toVariant().toString()));
            }
        }
    }
}

QTEST_GUILESS_MAIN(ExternalReadersTest)
#include "ExternalReadersTest.moc"
