/*
 * Checks that a database read run in a child process hands its caller a ReadResult with either the
 * tables or an error text, even when the child crashes, hangs or exits early. Lambdas stand in for
 * real reads in readIsolated and readIsolatedInParallel, so each kind of failure can be produced
 * at will. readLeagueFileIsolated instead gets real paths in a temporary directory, which it must
 * turn down with a message naming the path. The last test takes DatabaseCodec alone, without a
 * child. The tests share no state, so they can run in any order.
 */
#include "data/IsolatedReader.h"

#include "data/DatabaseCodec.h"
#include "tests/support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <unistd.h>

namespace {

// Holds the values that are easy to lose on the way: a null, an empty text, a negative fraction in
// an Integer column, an accent and an apostrophe, and a table without rows.
LeagueDatabase sampleDatabase() {
    Table clubs(QStringLiteral("equipos"), {{QStringLiteral("clave"), ColumnType::Integer},
                                            {QStringLiteral("nombre"), ColumnType::Text}});
    clubs.appendRow({Value::number(7), Value::text(QStringLiteral("Atlético D'Orza"))});
    // Even a null QString makes a text value here, which must stay distinct from the null beside
    // it.
    clubs.appendRow({Value(), Value::text(QString())});
    clubs.appendRow({Value::number(-0.5), Value()});
    LeagueDatabase database;
    database.addTable(std::move(clubs));
    database.addTable(Table(QStringLiteral("vacia"), {{QStringLiteral("a"), ColumnType::Long}}));
    return database;
}

// Takes the database by value, so the caller keeps its own to compare with.
ReadResult readResultOf(LeagueDatabase database) {
    ReadResult result;
    result.database = std::move(database);
    return result;
}

} // namespace

class IsolatedReaderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tablesComeBackIntact() {
        const LeagueDatabase original = sampleDatabase();
        const ReadResult result = readIsolated(
            QStringLiteral("x.mdb"), [&] { return readResultOf(original); }, 5000);
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(result.database.tables().size(), original.tables().size());
        // Stored as equipos and asked for in capitals, so the lookup must ignore case.
        const Table* clubs = result.database.table(u"EQUIPOS");
        // QVERIFY leaves the test on failure, so a null pointer is not dereferenced below.
        QVERIFY(clubs);
        QCOMPARE(clubs->rowCount(), 3);
        QCOMPARE(clubs->columns()[0].type, ColumnType::Integer);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 2; ++column)
                QCOMPARE(clubs->at(row, column), original.tables()[0].at(row, column));
        // These two pin down the kinds in row 1, whatever equality makes of a null and an empty
        // text.
        QVERIFY(clubs->at(1, 0).isNull());
        QVERIFY(clubs->at(1, 1).isText());
    }

    void anErrorOfTheReaderIsPassedOn() {
        const ReadResult result = readIsolated(
            QStringLiteral("x.mdb"),
            [] {
                ReadResult failed;
                failed.error = QStringLiteral("falta la tabla");
                return failed;
            },
            5000);
        QCOMPARE(result.error, QStringLiteral("falta la tabla"));
    }

    void aCrashOrAHangBecomesDamaged_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("segfault") << 0;
        QTest::newRow("abort") << 1;
        QTest::newRow("hang") << 2;
        QTest::newRow("exit") << 3;
    }

    void aCrashOrAHangBecomesDamaged() {
        QFETCH(int, how);
        const ReadResult result = readIsolated(
            QStringLiteral("/datos/futbol.mdb"),
            [how]() -> ReadResult {
                // No branch returns a result: 0 and 1 end by a signal, 2 outlasts the limit of
                // 300, and 3 skips every condition and reaches _exit, which ends the process
                // without running exit handlers.
                if (how == 0)
                    std::raise(SIGSEGV);
                if (how == 1)
                    std::abort();
                if (how == 2)
                    ::sleep(30);
                ::_exit(4);
            },
            300);
        QVERIFY(!result.ok());
        // The path is only a label here, since the lambda opens no file, yet the message must
        // carry it.
        QVERIFY2(result.error.contains(QStringLiteral("/datos/futbol.mdb")),
                 qPrintable(result.error));
        QVERIFY2(result.error.contains(QStringLiteral("dañada")), qPrintable(result.error));
    }

    // Reads at once answer as they would one after the other: every table in order, or the
    // failure of the first read that fails, whatever the later ones do.
    void parallelReadsAnswerAsInTurn_data() {
        QTest::addColumn<QString>("reads"); // per read: t table, e error, x failed exit, h hang
        QTest::addColumn<QString>("expected");
        QTest::newRow("all read") << QStringLiteral("ttt") << QStringLiteral("a b c");
        QTest::newRow("error, then a failed exit")
            << QStringLiteral("tex") << QStringLiteral("error 1");
        // Read 2 would answer "error 2", but read 1 comes first in order and its exit decides the
        // answer.
        QTest::newRow("failed exit, then an error")
            << QStringLiteral("txe") << QStringLiteral("su lectura falló.");
        // Read 2 fails at once and read 0 only when its time runs out; the answer is still that of
        // read 0.
        QTest::newRow("hang, then an error")
            << QStringLiteral("hte") << QStringLiteral("no terminó a tiempo.");
        QTest::newRow("error, then a hang") << QStringLiteral("eth") << QStringLiteral("error 0");
    }

    void parallelReadsAnswerAsInTurn() {
        QFETCH(QString, reads);
        QFETCH(QString, expected);
        std::vector<std::function<ReadResult()>> functions;
        for (int i = 0; i < reads.size(); ++i) {
            // Both how and i are captured by value, because the functions run after this loop has
            // ended.
            const QChar how = reads[i];
            functions.push_back([how, i]() -> ReadResult {
                ReadResult result;
                if (how == u'x')
                    ::_exit(4);
                if (how == u'h')
                    ::sleep(30);
                // A table is named after its position, 0 giving a and 2 giving c, so the joined
                // names show the order of the merge.
                if (how == u'e')
                    result.error = QStringLiteral("error %1").arg(i);
                else
                    result.database.addTable(Table(QString(QChar(u'a' + i)), {}));
                return result;
            });
        }
        const ReadResult result =
            readIsolatedInParallel(QStringLiteral("/datos/futbol.mdb"), functions, 300);
        QStringList names;
        for (const Table& table : result.database.tables())
            names.append(table.name());
        const QString answer = result.ok() ? names.join(u' ') : result.error;
        QVERIFY2(answer.endsWith(expected), qPrintable(answer));
        // Matching the ending is not enough: only the row expecting "a b c" may succeed.
        QCOMPARE(result.ok(), expected == u"a b c");
    }

    // These never reach libmdb: the header is judged before any child is started.
    void plainlyWrongFilesAreToldApart_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        // Three pages of 4096 bytes with the signature and a version byte; the later rows each
        // spoil one thing in a copy.
        QByteArray jet4(3 * 4096, '\0');
        jet4.replace(4, 15, "Standard Jet DB");
        jet4[0x14] = 1;
        const QString notJet = QStringLiteral("no es una base de datos de Access (Jet 3 o Jet 4)");
        QTest::newRow("empty") << QByteArray() << notJet;
        QTest::newRow("text") << QByteArray(3 * 4096, 'x') << notJet;
        QByteArray version = jet4;
        version[0x14] = 2;
        QTest::newRow("no Jet3 or Jet4 version") << version << notJet;
        QTest::newRow("not whole pages") << jet4 + QByteArray(10, '\0') << notJet;
        // 5 * 2048 is 10240 bytes: whole pages of 2048, but two and a half of 4096.
        QTest::newRow("Jet3 size of a Jet4 file") << jet4.left(5 * 2048) << notJet;
        QTest::newRow("fewer pages than the catalog needs") << jet4.left(2 * 4096) << notJet;
    }

    void plainlyWrongFilesAreToldApart() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("futbol.mdb"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes the buffered bytes, so the reader sees the full size.
        file.close();
        const ReadResult result = readLeagueFileIsolated(path);
        QVERIFY2(result.error.contains(expected), qPrintable(result.error));
        QVERIFY2(result.error.contains(path), qPrintable(result.error));
    }

    void aFolderOrAMissingFileIsNamed() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("futbol.mdb"));
        QCOMPARE(readLeagueFileIsolated(path).error,
                 QStringLiteral("No se encuentra la base de datos %1.").arg(path));
        // The same path must be missing for the first check and a folder for the second, so the
        // order matters.
        QVERIFY(QDir().mkdir(path));
        QCOMPARE(readLeagueFileIsolated(path).error,
                 QStringLiteral("La base de datos %1 es una carpeta, no un archivo.").arg(path));
    }

    // Root reads whatever the bits say, so as root the check runs as a user they do stop.
    void aFileWithoutReadPermissionIsNamed() {
        QTemporaryDir dir;
        // Others may pass through the folder, which leaves the file's own bits to decide.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner |
                                                      QFileDevice::ExeOther));
        const QString path = dir.filePath(QStringLiteral("futbol.mdb"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // If these bytes were read, the message would be the one for a file that is not Jet.
        file.write(QByteArray(3 * 4096, 'x'));
        file.close();
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner | QFileDevice::WriteOther));
        const QString error =
            asUnprivilegedUser([&path] { return readLeagueFileIsolated(path).error; });
        QCOMPARE(error, QStringLiteral("No hay permiso para leer la base de datos %1.").arg(path));
    }

    void truncatedBytesDoNotDecode() {
        const QByteArray bytes = DatabaseCodec::encode(sampleDatabase());
        // Without this, a decoder that refuses everything would pass the loop below.
        QVERIFY(DatabaseCodec::decode(bytes).has_value());
        // Nothing, a few bytes, half, and all but the last byte: even one missing byte must give
        // no database.
        for (qsizetype size : {qsizetype(0), qsizetype(3), bytes.size() / 2, bytes.size() - 1})
            QVERIFY(!DatabaseCodec::decode(bytes.left(size)).has_value());
    }
};

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(IsolatedReaderTest)
#include "IsolatedReaderTest.moc"
