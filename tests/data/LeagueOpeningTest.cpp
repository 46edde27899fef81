// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LeagueOpening.h"

#include "data/writer/JetWriter.h"
#include "tests/support/SmallLeague.h"
#include "tests/support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

// What start-up makes of a file that cannot be the league's, before any table is read: each
// ends in its own message naming the file.
class LeagueOpeningTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void plainlyWrongFilesAreToldApart_data();
    void plainlyWrongFilesAreToldApart();
    void whatIsNoFileIsNamed_data();
    void whatIsNoFileIsNamed();
    void aFileWithoutReadPermissionIsNamed();
    void aFieldOfTheWrongKindIsNamed();
    void recordSetsBuiltWhileReadingAreTheSame();
};

namespace {

// Every row of a record set in its order, each as its cells' texts.
QStringList walk(RecordSet& records) {
    // Leaves the record set at its end, so its cursor position is lost to the caller. Cells are
    // joined with a bar, as in "1999|2|Betis", to let two record sets be compared as plain lists.
    QStringList rows;
    for (records.moveFirst(); !records.eof(); records.moveNext()) {
        QStringList cells;
        for (int column = 0; column < records.table().columnCount(); ++column)
            cells.append(records.at(column).toText());
        rows.append(cells.join(u'|'));
    }
    return rows;
}

} // namespace

void LeagueOpeningTest::plainlyWrongFilesAreToldApart_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    // Three empty Jet4 pages carrying just the signature at byte 4 and the version byte 1 at 0x14.
    // Most rows below start from it and spoil one thing.
    QByteArray jet4(3 * 4096, '\0');
    jet4.replace(4, 15, "Standard Jet DB");
    jet4[0x14] = 1;
    const QString notJet = QStringLiteral("no es una base de datos de Access (Jet 3 o Jet 4)");
    QTest::newRow("empty") << QByteArray() << notJet;
    QTest::newRow("text") << QByteArray(3 * 4096, 'x') << notJet;
    // Changing the copy leaves jet4 as it was, since a QByteArray detaches when written to.
    QByteArray version = jet4;
    version[0x14] = 2;
    QTest::newRow("no Jet3 or Jet4 version") << version << notJet;
    // 12288 + 10 = 12298 bytes, which is no multiple of 4096.
    QTest::newRow("not whole pages") << jet4 + QByteArray(10, '\0') << notJet;
    // 10240 bytes are five whole pages of 2048, but only two and a half of 4096. The version byte
    // says Jet4, so the size must be judged by the larger page.
    QTest::newRow("Jet3 size of a Jet4 file") << jet4.left(5 * 2048) << notJet;
    // 8192 bytes are whole Jet4 pages, so the page count is what has to give this one away.
    QTest::newRow("fewer pages than the catalog needs") << jet4.left(2 * 4096) << notJet;
}

void LeagueOpeningTest::plainlyWrongFilesAreToldApart() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("futbol.mdb"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing flushes the buffered bytes; without it the reader could see a shorter file than the
    // row describes.
    file.close();
    const ReadResult result = openLeagueDatabase(path);
    QVERIFY2(result.error.contains(expected), qPrintable(result.error));
    QVERIFY2(result.error.contains(path), qPrintable(result.error));
    // Both ways of opening must report the same words, so the message does not depend on which one
    // start-up uses.
    QCOMPARE(openLeague(path).read.error, result.error);
}

void LeagueOpeningTest::whatIsNoFileIsNamed_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("expected");
    // Nothing is created for this row: the temporary folder is new and the path in it simply does
    // not exist.
    QTest::newRow("missing") << "missing"
                             << "No se encuentra la base de datos %1.";
    QTest::newRow("folder") << "folder"
                            << "La base de datos %1 es una carpeta, no un archivo.";
    // Opening a pipe would wait for a writer for good.
    QTest::newRow("named pipe") << "pipe"
                                << "La base de datos %1 no es un archivo normal.";
}

void LeagueOpeningTest::whatIsNoFileIsNamed() {
    QFETCH(QString, what);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("futbol.mdb"));
    if (what == u"folder")
        QVERIFY(QDir().mkdir(path));
    // The owner may read and write the pipe, so the refusal has to come from its kind and not from
    // its permissions.
    if (what == u"pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QCOMPARE(openLeagueDatabase(path).error, expected.arg(path));
    QCOMPARE(openLeague(path).read.error, expected.arg(path));
}

// Root reads whatever the bits say, so as root the check runs as a user they do stop.
void LeagueOpeningTest::aFileWithoutReadPermissionIsNamed() {
    QTemporaryDir dir;
    // A temporary folder is normally closed to other users. The execute bit for others lets the
    // unprivileged user reach the file inside; otherwise the folder and not the file would be what
    // stops it.
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ExeOther));
    const QString path = dir.filePath(QStringLiteral("futbol.mdb"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // These bytes are no database. If the permissions failed to stop the read, the message would
    // be the one about Access and the comparison below would fail.
    file.write(QByteArray(3 * 4096, 'x'));
    file.close();
    // Nobody keeps the right to read, while writing stays allowed, so only the missing read
    // permission can explain the error.
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner | QFileDevice::WriteOther));
    const QString error = asUnprivilegedUser([&path] { return openLeagueDatabase(path).error; });
    QCOMPARE(error, QStringLiteral("No hay permiso para leer la base de datos %1.").arg(path));
}

// The file reads, but a table has text where the league has numbers.
void LeagueOpeningTest::aFieldOfTheWrongKindIsNamed() {
    const LeagueDatabase league = smallLeague();
    std::vector<Table> tables;
    for (const Table& table : league.tables()) {
        // A copy, so the type of "casa" can be changed without touching the league's own table.
        std::vector<Column> columns = table.columns();
        if (table.name() == u"partidos")
            columns[static_cast<size_t>(table.columnIndex(u"casa"))].type = ColumnType::Text;
        // Only names and columns are carried over. The tables have no rows, so the complaint must
        // come from the column's type and not from a value.
        tables.emplace_back(table.name(), columns);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("futbol.mdb"));
    QCOMPARE(writeJetFile(path, tables, JetVersion::Jet4), QString());
    const ReadResult read = openLeagueDatabase(path);
    QVERIFY2(read.error.startsWith(QStringLiteral("La base de datos %1 no sirve:").arg(path)),
             qPrintable(read.error));
    QVERIFY2(read.error.contains(u"«casa»"), qPrintable(read.error));
    // A rejected file hands over no tables, even though they could be read.
    QVERIFY(read.database.tables().empty());
    OpenedLeague opened = openLeague(path);
    QCOMPARE(opened.read.error, read.error);
    // The record sets still exist after a failure and can be asked for their rows; they are just
    // empty.
    QCOMPARE(opened.queries.RsPartidos.rowCount(), 0);
}

// Each record set is built as soon as its table is read: the same rows in the same order as
// when built over the whole database.
void LeagueOpeningTest::recordSetsBuiltWhileReadingAreTheSame() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("futbol.mdb"));
    QCOMPARE(writeJetFile(path, smallLeague().tables(), JetVersion::Jet4), QString());
    OpenedLeague opened = openLeague(path);
    QVERIFY2(opened.read.ok(), qPrintable(opened.read.error));
    // Built over the very database that openLeague returned, which lets the tables behind the two
    // groups be compared by address below.
    LeagueQueries whole(opened.read.database);
    // Lists the record sets in one fixed order, so that the same index means the same set in both
    // groups. The pointers stay valid only while the LeagueQueries passed in lives.
    const auto sets = [](LeagueQueries& q) {
        return std::vector<RecordSet*>{&q.Equipos,   &q.RsPartidos,     &q.RsTemporad,
                                       &q.RsJugador, &q.RsJugadoreAnos, &q.RsJugadoreNombre,
                                       &q.RsTempotot};
    };
    const std::vector<RecordSet*> built = sets(opened.queries);
    const std::vector<RecordSet*> expected = sets(whole);
    for (size_t i = 0; i < built.size(); ++i) {
        // Two empty sets would compare equal and prove nothing.
        QVERIFY(expected[i]->rowCount() > 0);
        // Compares addresses: both sets must refer to the one table in the database, not to copies
        // of it.
        QCOMPARE(&built[i]->table(), &expected[i]->table());
        QCOMPARE(walk(*built[i]), walk(*expected[i]));
    }
}

QTEST_GUILESS_MAIN(LeagueOpeningTest)
#include "LeagueOpeningTest.moc"
