#include "data/DatabaseCodec.h"
#include "data/IsolatedReader.h"

#include <QTest>

#include <csignal>
#include <unistd.h>

namespace {

LeagueDatabase sampleDatabase()
{
    Table clubs(QStringLiteral("equipos"), {{QStringLiteral("clave"), ColumnType::Integer},
                                            {QStringLiteral("nombre"), ColumnType::Text}});
    clubs.appendRow({Value::number(7), Value::text(QStringLiteral("Atlético D'Orza"))});
    clubs.appendRow({Value(), Value::text(QString())});
    clubs.appendRow({Value::number(-0.5), Value()});
    LeagueDatabase database;
    database.addTable(std::move(clubs));
    database.addTable(Table(QStringLiteral("vacia"), {{QStringLiteral("a"), ColumnType::Long}}));
    return database;
}

ReadResult readResultOf(LeagueDatabase database)
{
    ReadResult result;
    result.database = std::move(database);
    return result;
}

} // namespace

class IsolatedReaderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tablesComeBackIntact()
    {
        const LeagueDatabase original = sampleDatabase();
        const ReadResult result =
            readIsolated(QStringLiteral("x.mdb"), [&] { return readResultOf(original); }, 5000);
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(result.database.tables().size(), original.tables().size());
        const Table* clubs = result.database.table(u"EQUIPOS");
        QVERIFY(clubs);
        QCOMPARE(clubs->rowCount(), 3);
        QCOMPARE(clubs->columns()[0].type, ColumnType::Integer);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 2; ++column)
                QCOMPARE(clubs->at(row, column), original.tables()[0].at(row, column));
        QVERIFY(clubs->at(1, 0).isNull());
        QVERIFY(clubs->at(1, 1).isText());
    }

    void anErrorOfTheReaderIsPassedOn()
    {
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

    void aCrashOrAHangBecomesDamaged_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("segfault") << 0;
        QTest::newRow("abort") << 1;
        QTest::newRow("hang") << 2;
        QTest::newRow("exit") << 3;
    }

    void aCrashOrAHangBecomesDamaged()
    {
        QFETCH(int, how);
        const ReadResult result = readIsolated(
            QStringLiteral("/datos/futbol.mdb"),
            [how]() -> ReadResult {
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
        QVERIFY2(result.error.contains(QStringLiteral("/datos/futbol.mdb")), qPrintable(result.error));
        QVERIFY2(result.error.contains(QStringLiteral("dañada")), qPrintable(result.error));
    }

    void truncatedBytesDoNotDecode()
    {
        const QByteArray bytes = DatabaseCodec::encode(sampleDatabase());
        QVERIFY(DatabaseCodec::decode(bytes).has_value());
        for (qsizetype size : {qsizetype(0), qsizetype(3), bytes.size() / 2, bytes.size() - 1})
            QVERIFY(!DatabaseCodec::decode(bytes.left(size)).has_value());
    }
};

QTEST_GUILESS_MAIN(IsolatedReaderTest)
#include "IsolatedReaderTest.moc"
