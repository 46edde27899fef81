// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LeagueReader.h"

#include "data/LeagueSchema.h"
#include "data/writer/JetWriter.h"
#include "tests/support/RoundTripTables.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <clocale>
#include <cstdio>

// Writes Jet files with the project's own writer and reads them back, in both the Jet3 and the
// Jet4 format. Sound files must return the same columns and values, hold equal texts once, ignore
// the process locale and stay unchanged on disk. Damaged or foreign files are made by altering
// bytes of a sound image, and each must fail with a message naming the file and the reason. Wrong
// or missing fields are a separate step: the read succeeds and the schema check reports them. The
// files live in one temporary folder shared by the tests, so each needs its own name.
Q_DECLARE_METATYPE(JetVersion)

namespace {

// Enough goals for the round trip to fill the more than 200 pages it asks for.
constexpr int goalRows = 30000;

// Quotes around a text keep it apart in failure messages: the text "7" and the number 7 would
// otherwise look the same, as would a Null and the text Null.
QString shown(const Value& value) {
    if (value.isNull())
        return QStringLiteral("Null");
    return value.isText() ? QLatin1Char('"') + value.toText() + QLatin1Char('"') : value.toText();
}

// Every written table comes back with its columns, kinds and values, rows in order.
void compareTables(const std::vector<Table>& written, const LeagueDatabase& read) {
    for (const Table& expected : written) {
        // Tables are looked up by name, so further tables in the file or another table order do
        // not matter.
        const Table* actual = read.table(expected.name());
        // A failing check returns from this helper only. The calling test goes on, but Qt Test has
        // already recorded the failure.
        QVERIFY2(actual, qPrintable(expected.name()));
        QCOMPARE(actual->columnCount(), expected.columnCount());
        for (int c = 0; c < expected.columnCount(); ++c) {
            QCOMPARE(actual->columns()[c].name, expected.columns()[c].name);
            QCOMPARE(actual->columns()[c].type, expected.columns()[c].type);
        }
        QCOMPARE(actual->rowCount(), expected.rowCount());
        for (int r = 0; r < expected.rowCount(); ++r) {
            for (int c = 0; c < expected.columnCount(); ++c) {
                const Value& want = expected.at(r, c);
                const Value& got = actual->at(r, c);
                QVERIFY2(got == want,
                         qPrintable(QStringLiteral("%1 row %2 column %3: %4, not %5")
                                        .arg(expected.name())
                                        .arg(r)
                                        .arg(expected.columns()[c].name, shown(got), shown(want))));
            }
        }
    }
}

// Gives an empty array when the file cannot be opened.
QByteArray fileHash(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// LC_NUMERIC with a decimal comma, built beside the test when the system lacks it.
bool useDecimalComma(const QString& folder) {
    const char* name = "es_ES.UTF-8";
    // setlocale returns null and changes nothing when the system has no such locale.
    if (!std::setlocale(LC_NUMERIC, name)) {
        // The exit code is not looked at; whether the locale was built shows in the second
        // setlocale call.
        QProcess::execute(QStringLiteral("localedef"),
                          {QStringLiteral("-i"), QStringLiteral("es_ES"), QStringLiteral("-f"),
                           QStringLiteral("UTF-8"), folder + QStringLiteral("/es_ES.UTF-8")});
        // The C library searches LOCPATH for compiled locales, so it has to be set before the
        // second attempt. It stays set for the rest of the process.
        qputenv("LOCPATH", QFile::encodeName(folder));
        if (!std::setlocale(LC_NUMERIC, name))
            return false;
    }
    // Prints a number to make sure the comma is really in force, since a locale can be accepted
    // and still use a point. For 0.5 the text must be "0,5".
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 0.5);
    return QByteArray(printed) == "0,5";
}

} // namespace

class LeagueReaderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void roundTrip_data();
    void roundTrip();
    void mapsBeyondTheFirstMapPage();
    void equalTextsAreHeldOnce();
    void numbersIgnoreTheLocale();
    void fileIsNotWritten();
    void errors_data();
    void errors();
    void schemaProblems_data();
    void schemaProblems();

private:
    QString write(const QString& name, const std::vector<Table>& tables, JetVersion version);

    QTemporaryDir m_dir;
    // Small sets with 20 goals, for the tests where the number of rows does not matter. They are
    // built once, and tests that need a variation copy them first.
    std::vector<Table> m_jet3Tables;
    std::vector<Table> m_jet4Tables;
};

// Returns the path of the new file, or an empty string after logging why it could not be written,
// so a caller can tell a failed setup from a failed read.
QString LeagueReaderTest::write(const QString& name, const std::vector<Table>& tables,
                                JetVersion version) {
    const QString path = m_dir.filePath(name);
    const QString error = writeJetFile(path, tables, version);
    if (!error.isEmpty())
        qWarning("%s", qPrintable(error));
    return error.isEmpty() ? path : QString();
}

void LeagueReaderTest::initTestCase() {
    // A failure here makes Qt Test skip the remaining tests, which all need the folder.
    QVERIFY(m_dir.isValid());
    m_jet3Tables = roundTripTables(JetVersion::Jet3, 20);
    m_jet4Tables = roundTripTables(JetVersion::Jet4, 20);
}

void LeagueReaderTest::roundTrip_data() {
    QTest::addColumn<JetVersion>("version");
    QTest::newRow("Jet3") << JetVersion::Jet3;
    QTest::newRow("Jet4") << JetVersion::Jet4;
}

void LeagueReaderTest::roundTrip() {
    QFETCH(JetVersion, version);
    const std::vector<Table> tables = roundTripTables(version, goalRows);
    const QString path = write(QStringLiteral("round-trip.mdb"), tables, version);
    QVERIFY(!path.isEmpty());
    // The goal table must span many pages for the test to mean anything.
    QVERIFY(QFile(path).size() > 200 * (version == JetVersion::Jet3 ? 2048 : 4096));

    const ReadResult read = readLeagueFile(path);
    QVERIFY2(read.ok(), qPrintable(read.error));
    // Exactly the six tables the league needs, so nothing else, such as a system table, may be
    // passed on with them.
    QCOMPARE(read.database.tables().size(), size_t(6));
    // An empty text means that the schema check found nothing wrong.
    QCOMPARE(schemaProblem(read.database), QString());
    compareTables(tables, read.database);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The same bytes read from memory must give the same tables as the file did, which keeps the
    // two entry points in step.
    const ReadResult fromMemory = readLeagueFromMemory(bytes, path);
    QVERIFY2(fromMemory.ok(), qPrintable(fromMemory.error));
    compareTables(tables, fromMemory.database);
}

// More tables than page 1 has rows for their usage maps; the league's come last.
void LeagueReaderTest::mapsBeyondTheFirstMapPage() {
    std::vector<Table> tables;
    for (int i = 0; i < 150; ++i) {
        Table extra(QStringLiteral("extra%1").arg(i), {{QStringLiteral("n"), ColumnType::Long}});
        extra.appendRow({Value::number(i)});
        tables.push_back(extra);
    }
    // The order matters: with the extra tables written first, the league's usage maps land on a
    // later page than page 1.
    tables.insert(tables.end(), m_jet4Tables.begin(), m_jet4Tables.end());
    const QString path = write(QStringLiteral("many-tables.mdb"), tables, JetVersion::Jet4);
    QVERIFY(!path.isEmpty());
    const ReadResult read = readLeagueFile(path);
    QVERIFY2(read.ok(), qPrintable(read.error));
    // Only the league's tables are compared; the 150 others are there to take up room.
    compareTables(m_jet4Tables, read.database);
}

// Cells of any table that hold the same text share one copy of it.
void LeagueReaderTest::equalTextsAreHeldOnce() {
    const QString path = write(QStringLiteral("shared.mdb"),
                               roundTripTables(JetVersion::Jet3, 3000), JetVersion::Jet3);
    QVERIFY(!path.isEmpty());
    const ReadResult read = readLeagueFile(path);
    QVERIFY2(read.ok(), qPrintable(read.error));
    // Maps each text to the address of its first copy. The keys are views into the database's own
    // strings, so the database must outlive this map.
    QHash<QStringView, const QChar*> copies;
    int shared = 0;
    for (const Table& table : read.database.tables()) {
        for (int r = 0; r < table.rowCount(); ++r) {
            for (int c = 0; c < table.columnCount(); ++c) {
                const QStringView text = table.at(r, c).textView();
                // An empty text has no characters to share, so its address says nothing.
                if (text.isEmpty())
                    continue;
                const auto known = copies.constFind(text);
                if (known == copies.constEnd()) {
                    copies.insert(text, text.data());
                    continue;
                }
                // The lookup matched by content; the addresses must now match too, or the text is
                // held twice.
                QVERIFY2(known.value() == text.data(), qPrintable(text.toString()));
                ++shared;
            }
        }
    }
    // Guards against a loop that passes because it hardly met a repeated text.
    QVERIFY(shared > 3000);
}

void LeagueReaderTest::numbersIgnoreTheLocale() {
    // Written before the locale changes, so the reading alone runs with the decimal comma.
    const QString path = write(QStringLiteral("locale.mdb"), m_jet4Tables, JetVersion::Jet4);
    QVERIFY(!path.isEmpty());
    if (!useDecimalComma(m_dir.path()))
        QSKIP("no locale with a decimal comma can be set here");
    const ReadResult read = readLeagueFile(path);
    // Put back before the first check, because a failing check returns at once and would leave the
    // comma in force for the tests after this one.
    std::setlocale(LC_NUMERIC, "C");
    QVERIFY2(read.ok(), qPrintable(read.error));
    const Table* allTime = read.database.table(u"tempotot");
    QVERIFY(allTime);
    // With a decimal comma in force, C functions such as strtod stop at the point and turn "0.5"
    // into 0. A reader that depended on the locale would fail here.
    QCOMPARE(allTime->at(0, 5), Value::number(0.5));
    QCOMPARE(allTime->at(1, 5), Value::number(-2.25));
    // In doubles this sum is 0.30000000000000004 and not 0.3, so a value rounded on its way
    // through the file would show.
    QCOMPARE(allTime->at(2, 5), Value::number(0.1 + 0.2));
}

void LeagueReaderTest::fileIsNotWritten() {
    const QString path = write(QStringLiteral("read-only.mdb"), m_jet4Tables, JetVersion::Jet4);
    QVERIFY(!path.isEmpty());
    const QByteArray before = fileHash(path);
    // Without write permission an ordinary user cannot open the file for writing at all. Root is
    // not held back by the bits, so the hash comparison below covers that case.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const ReadResult read = readLeagueFile(path);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(fileHash(path), before);
}

// Creates the files as well as the rows. Qt Test calls this once, before the first row is checked,
// and the files stay in the shared folder until the test object is gone.
void LeagueReaderTest::errors_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    const QString notJet = QStringLiteral("no es una base de datos de Access");
    QTest::newRow("missing file") << m_dir.filePath(QStringLiteral("nowhere.mdb"))
                                  << QStringLiteral("No se encuentra");

    const QString text = m_dir.filePath(QStringLiteral("text.mdb"));
    QFile textFile(text);
    QVERIFY(textFile.open(QIODevice::WriteOnly));
    // 12288 bytes are whole pages in either format, so the size alone cannot give the file away;
    // the missing signature must.
    textFile.write(QByteArray(3 * 4096, 'x'));
    textFile.close();
    QTest::newRow("not a Jet file") << text << notJet;

    const QString jet4 = write(QStringLiteral("sound.mdb"), m_jet4Tables, JetVersion::Jet4);
    QFile sound(jet4);
    QVERIFY(sound.open(QIODevice::ReadOnly));
    const QByteArray image = sound.readAll();
    // Saves altered bytes under a name of their own and leaves the sound file as it is. The bytes
    // come in by value, and the returned path goes straight into the data row.
    const auto variant = [&](const QString& name, QByteArray bytes) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    };
    QByteArray version = image;
    version[0x14] = 3;
    QTest::newRow("unknown version") << variant(QStringLiteral("version.mdb"), version) << notJet;
    QByteArray accdb = image;
    // The text has 15 characters; a length of 16 takes in the literal's closing zero. Sixteen
    // bytes replace sixteen, so nothing behind them moves and the version byte stays at 0x14.
    accdb.replace(4, 16, QByteArray("Standard ACE DB", 16));
    accdb[0x14] = 2;
    QTest::newRow("Access 2007 and later")
        << variant(QStringLiteral("new.accdb"), accdb)
        << QStringLiteral("es de una versión de Access más nueva (.accdb), que este programa no "
                          "lee.");
    // The database key sits under the header's mask; a key that is not zero encrypts the
    // other pages.
    QByteArray encrypted = image;
    // XOR with a value other than zero changes the byte whatever it held, so the test needs no
    // knowledge of the mask itself.
    encrypted[0x3E] = static_cast<char>(encrypted[0x3E] ^ 0x5A);
    QTest::newRow("encrypted") << variant(QStringLiteral("encrypted.mdb"), encrypted)
                               << QStringLiteral("está cifrada");
    // Taking 100 bytes off leaves the last page incomplete, and the size is no longer a whole
    // number of pages.
    QTest::newRow("cut short") << variant(QStringLiteral("short.mdb"),
                                          image.left(image.size() - 100))
                               << notJet;

    // The first user table's usage map (page 1, row 2) turned into a map of pages far past
    // the end of the file.
    QByteArray badMap = image;
    // Page 1 begins at byte 4096 and its list of row offsets 14 bytes later, two bytes to a row.
    // The entry for row 2 is therefore at 4096 + 14 + 4 = 4114, and it holds the row's start
    // counted from the beginning of the page.
    const int rowStart = qFromLittleEndian<quint16>(badMap.constData() + 4096 + 14 + 2 * 2);
    // The first byte of a usage map gives its kind. Kind 1 is a list of pages that hold the actual
    // map, so the four bytes after it are read as a page number.
    badMap[4096 + rowStart] = 1;
    // Page 16777215 would start almost 64 GiB into the file, far beyond the end of this small
    // image.
    qToLittleEndian<quint32>(0x00FFFFFF, badMap.data() + 4096 + rowStart + 1);
    QTest::newRow("usage map past the end")
        << variant(QStringLiteral("map.mdb"), badMap)
        << QStringLiteral("está dañada: la tabla «Equipos» no tiene un mapa de páginas válido");

    // Unlike a missing field, a missing table is already an error of the reader itself.
    QTest::newRow("missing table")
        << write(QStringLiteral("no-tempotot.mdb"),
                 withoutTable(m_jet3Tables, QStringLiteral("tempotot")), JetVersion::Jet3)
        << QStringLiteral("falta la tabla «tempotot»");
}

void LeagueReaderTest::errors() {
    QFETCH(QString, path);
    QFETCH(QString, expected);
    const ReadResult read = readLeagueFile(path);
    QVERIFY(!read.ok());
    // Whatever the reason, the message has to tell the user which file it is about.
    QVERIFY2(read.error.contains(path), qPrintable(read.error));
    QVERIFY2(read.error.contains(expected), qPrintable(read.error));
}

// Fields are checked after reading; the reader passes on whatever columns the file has.
void LeagueReaderTest::schemaProblems_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    std::vector<Table> noIncidence = withoutTable(m_jet4Tables, QStringLiteral("temporad"));
    Table seasons(QStringLiteral("temporad"), {{QStringLiteral("temporada"), ColumnType::Text},
                                               {QStringLiteral("equipo"), ColumnType::Text},
                                               {QStringLiteral("puesto"), ColumnType::Integer},
                                               {QStringLiteral("puntos"), ColumnType::Integer},
                                               {QStringLiteral("gf"), ColumnType::Integer},
                                               {QStringLiteral("gc"), ColumnType::Integer}});
    // The table is put back without its "Incidencia" field. Leaving it out altogether would make
    // the reader fail on a missing table before the fields could be checked.
    noIncidence.push_back(seasons);
    QTest::newRow("missing field")
        << write(QStringLiteral("no-incidencia.mdb"), noIncidence, JetVersion::Jet4)
        << QStringLiteral("a la tabla «temporad» le falta el campo «Incidencia»");

    std::vector<Table> textGoals = withoutTable(m_jet3Tables, QStringLiteral("partidos"));
    Table matches(QStringLiteral("partidos"), {{QStringLiteral("partido"), ColumnType::Text},
                                               {QStringLiteral("casa"), ColumnType::Text},
                                               {QStringLiteral("fuera"), ColumnType::Byte}});
    // The text "3" looks like a number, but the column's declared type is what counts, not what
    // its cells could be turned into.
    matches.appendRow({Value::text(QStringLiteral("192901001002")),
                       Value::text(QStringLiteral("3")), Value::number(1)});
    textGoals.push_back(matches);
    QTest::newRow("wrong kind") << write(QStringLiteral("text-goals.mdb"), textGoals,
                                         JetVersion::Jet3)
                                << QStringLiteral("el campo «casa» de la tabla «partidos» debe "
                                                  "ser numérico");
}

void LeagueReaderTest::schemaProblems() {
    QFETCH(QString, path);
    QFETCH(QString, expected);
    // An empty path means the file could not be written, which is a fault in the setup and not in
    // the schema check.
    QVERIFY(!path.isEmpty());
    const ReadResult read = readLeagueFile(path);
    // The read itself must succeed, which keeps the reader's errors apart from those of the schema
    // check.
    QVERIFY2(read.ok(), qPrintable(read.error));
    // The whole sentence must match here, with no path in it, while the reader's errors are only
    // searched for a fragment.
    QCOMPARE(schemaProblem(read.database), expected);
}

QTEST_GUILESS_MAIN(LeagueReaderTest)
#include "LeagueReaderTest.moc"
