// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LeagueReader.h"
#include "data/writer/JetWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <functional>

Q_DECLARE_METATYPE(JetVersion)

namespace {

// A name whose stored bytes are long enough to hold a long-value header in their place.
const QString marker = QStringLiteral("ABCDEFGHIJKL");

// A league file whose first table, equipos, has three clubs; the damage goes there. One club
// has a name, which the memo damages turn into a long value.
std::vector<Table> clubs() {
    Table table(QStringLiteral("equipos"), {{QStringLiteral("clave"), ColumnType::Long},
                                            {QStringLiteral("nombre"), ColumnType::Text, 50},
                                            {QStringLiteral("completo"), ColumnType::Text, 50},
                                            {QStringLiteral("estadio"), ColumnType::Text, 50}});
    table.appendRow({Value::number(1), Value(), Value(), Value()});
    table.appendRow(
        {Value::number(2), Value::text(marker), Value::text(QStringLiteral("Dos")), Value()});
    table.appendRow({Value::number(3), Value(), Value(), Value::text(QStringLiteral("Campo"))});
    return {table};
}

// Enough clubs for equipos to take hundreds of pages, which are read in several runs.
std::vector<Table> manyClubs() {
    Table table(QStringLiteral("equipos"), {{QStringLiteral("clave"), ColumnType::Long},
                                            {QStringLiteral("nombre"), ColumnType::Text, 50}});
    for (int club = 1; club <= 20000; ++club)
        table.appendRow(
            {Value::number(club), Value::text(QStringLiteral("Club número %1").arg(club))});
    return {table};
}

// Where Jet3 and Jet4 keep what the damages change.
struct Layout {
    int pageSize;
    int rowCount;     // in a data page
    int declaredRows; // in a table definition
    int varColumns;   // in a table definition
    int columnsStart; // in a table definition without indexes
    int columnSize;   // bytes of a column block
    int columnNumber; // in a column block
};

Layout layoutOf(JetVersion version) {
    if (version == JetVersion::Jet4)
        return {4096, 12, 16, 43, 63, 25, 5};
    return {2048, 8, 12, 23, 43, 18, 1};
}

// The writer puts the header, the usage maps and the catalog first; the first definition page
// after the catalog's (page 2) is the first user table's.
int definitionPage(const QByteArray& file, const Layout& layout) {
    for (int page = 3; page * layout.pageSize < file.size(); ++page) {
        if (file[page * layout.pageSize] == 2)
            return page;
    }
    return -1;
}

// The data pages of the first user table, in the order of the file.
std::vector<qsizetype> dataPages(const QByteArray& file, const Layout& layout) {
    const int definition = definitionPage(file, layout);
    std::vector<qsizetype> pages;
    for (qsizetype page = 1; page * layout.pageSize < file.size(); ++page) {
        const qsizetype at = page * layout.pageSize;
        if (file[at] == 1 && qFromLittleEndian<quint32>(file.constData() + at + 4) ==
                                 static_cast<quint32>(definition))
            pages.push_back(page);
    }
    return pages;
}

void putU16(QByteArray& file, qsizetype at, int value) {
    qToLittleEndian<quint16>(static_cast<quint16>(value), file.data() + at);
}

void putU32(QByteArray& file, qsizetype at, quint32 value) {
    qToLittleEndian<quint32>(value, file.data() + at);
}

// Turns the marker name into a Memo whose 12-byte header says `kind` (0x40: one row
// elsewhere, 0x00: a chain of rows) with the length and row pointer given.
void markerAsMemo(QByteArray& file, const Layout& layout, JetVersion version, quint32 length,
                  int kind, quint32 pointer) {
    const int definition = definitionPage(file, layout);
    // nombre is the second column; 12 is Memo.
    file[definition * layout.pageSize + layout.columnsStart + layout.columnSize] = 12;
    const QByteArray stored =
        version == JetVersion::Jet4
            ? QByteArray(reinterpret_cast<const char*>(marker.utf16()), marker.size() * 2)
            : marker.toLatin1();
    const qsizetype at = file.indexOf(stored);
    putU32(file, at, length | static_cast<quint32>(kind) << 24);
    putU32(file, at + 4, pointer);
    putU32(file, at + 8, 0);
}

// Adds a long-value page whose one row points on to itself.
quint32 appendLoopingLongValuePage(QByteArray& file, const Layout& layout) {
    const auto page = static_cast<quint32>(file.size() / layout.pageSize);
    QByteArray bytes(layout.pageSize, '\0');
    bytes[0] = 1;
    bytes[1] = 1;
    bytes.replace(4, 4, "LVAL");
    const int rowStart = layout.pageSize - 12;
    putU16(bytes, layout.rowCount, 1);
    putU16(bytes, layout.rowCount + 2, rowStart);
    putU32(bytes, rowStart, page << 8);
    bytes.replace(rowStart + 4, 8, "abcdefgh");
    file.append(bytes);
    return page;
}

// Gives the first row of a data page more columns than its table has.
void crackless(QByteArray& file, const Layout& layout, qsizetype page) {
    const qsizetype at = page * layout.pageSize;
    const int row =
        qFromLittleEndian<quint16>(file.constData() + at + layout.rowCount + 2) & 0x1FFF;
    file[at + row] = static_cast<char>(0xFF);
    file[at + row + 1] = static_cast<char>(0xFF);
}

// Makes a data page look like a page of another table.
void foreign(QByteArray& file, const Layout& layout, qsizetype page) {
    putU32(file, page * layout.pageSize + 4, 1);
}

using Damage = std::function<void(QByteArray&, const Layout&, JetVersion)>;

} // namespace

Q_DECLARE_METATYPE(Damage)

// Damage a reader can see gives the message naming the file and what is wrong, never wrong
// values, a crash or a hang.
class JetDamageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void damage_data();
    void damage();
    void damageInATableReadInRuns_data();
    void damageInATableReadInRuns();

private:
    QByteArray soundFile(JetVersion version, const std::vector<Table>& tables);
    void expectMessage(const QByteArray& file, const QString& expected);

    QTemporaryDir m_dir;
    QByteArray m_jet3;
    QByteArray m_jet4;
};

QByteArray JetDamageTest::soundFile(JetVersion version, const std::vector<Table>& tables) {
    const QString path = m_dir.filePath(QStringLiteral("sound.mdb"));
    const QString error = writeJetFile(path, tables, version);
    if (!error.isEmpty())
        qFatal("%s", qPrintable(error));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    // Sound, the file reads up to the league's second table.
    const QString read = readLeagueFile(path).error;
    if (!read.endsWith(QStringLiteral("falta la tabla «partidos».")))
        qFatal("%s", qPrintable(read));
    return file.readAll();
}

void JetDamageTest::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_jet3 = soundFile(JetVersion::Jet3, clubs());
    m_jet4 = soundFile(JetVersion::Jet4, clubs());
}

void JetDamageTest::damage_data() {
    QTest::addColumn<JetVersion>("version");
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<QString>("expected");

    const auto inDefinition = [](int Layout::*field, int value) {
        return Damage([field, value](QByteArray& file, const Layout& layout, JetVersion) {
            putU16(file, definitionPage(file, layout) * layout.pageSize + layout.*field, value);
        });
    };
    const std::vector<std::tuple<const char*, Damage, QString>> damages = {
        {"column number past the columns",
         [](QByteArray& file, const Layout& layout, JetVersion) {
             putU16(file,
                    definitionPage(file, layout) * layout.pageSize + layout.columnsStart +
                        layout.columnNumber,
                    255);
         },
         QStringLiteral("está dañada: el campo «clave» de la tabla «equipos» tiene un número "
                        "fuera de las columnas.")},
        {"fewer variable columns than the columns", inDefinition(&Layout::varColumns, 1),
         QStringLiteral("está dañada: el campo «completo» de la tabla «equipos» está fuera de "
                        "las columnas variables.")},
        {"no variable columns", inDefinition(&Layout::varColumns, 0),
         QStringLiteral("está dañada: el campo «nombre» de la tabla «equipos» está fuera de las "
                        "columnas variables.")},
        {"more rows than declared", inDefinition(&Layout::declaredRows, 2),
         QStringLiteral("está dañada: la tabla «equipos» tiene más filas de las que declara.")},
        {"fewer rows than declared", inDefinition(&Layout::declaredRows, 4),
         QStringLiteral("está dañada: faltan filas de la tabla «equipos».")},
        {"looping definition pages",
         [](QByteArray& file, const Layout& layout, JetVersion) {
             const int page = definitionPage(file, layout);
             putU32(file, page * layout.pageSize + 4, static_cast<quint32>(page));
         },
         QStringLiteral("está dañada: las páginas de la definición de la tabla «equipos» "
                        "vuelven sobre sí mismas.")},
        {"memo pointer past the end",
         [](QByteArray& file, const Layout& layout, JetVersion version) {
             markerAsMemo(file, layout, version, 5, 0x40, 0xFFFFFF00);
         },
         QStringLiteral("está dañada: un campo largo apunta fuera del archivo en la tabla "
                        "«equipos».")},
        {"looping memo chain",
         [](QByteArray& file, const Layout& layout, JetVersion version) {
             const quint32 page = appendLoopingLongValuePage(file, layout);
             markerAsMemo(file, layout, version, 1000, 0x00, page << 8);
         },
         QStringLiteral("está dañada: la cadena de un campo largo vuelve sobre sí misma en la "
                        "tabla «equipos».")},
    };
    for (const JetVersion version : {JetVersion::Jet3, JetVersion::Jet4}) {
        for (const auto& [name, damage, expected] : damages) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(
                version == JetVersion::Jet3 ? QStringLiteral("Jet3") : QStringLiteral("Jet4"),
                QString::fromLatin1(name))))
                << version << damage << expected;
        }
    }
}

void JetDamageTest::damage() {
    QFETCH(JetVersion, version);
    QFETCH(Damage, damage);
    QFETCH(QString, expected);
    QByteArray file = version == JetVersion::Jet3 ? m_jet3 : m_jet4;
    damage(file, layoutOf(version), version);
    expectMessage(file, expected);
}

// Whatever the runs, the message is the one of reading page after page: the first damage in
// the order of the rows.
void JetDamageTest::damageInATableReadInRuns_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");

    const QString unreadable =
        QStringLiteral("está dañada: una fila de la tabla «equipos» no se puede leer.");
    const std::vector<std::tuple<const char*, Damage, QString>> damages = {
        {"a row of the first page, and a page of another table last",
         [](QByteArray& file, const Layout& layout, JetVersion) {
             const std::vector<qsizetype> pages = dataPages(file, layout);
             crackless(file, layout, pages.front());
             foreign(file, layout, pages.back());
         },
         unreadable},
        {"a page of another table last",
         [](QByteArray& file, const Layout& layout, JetVersion) {
             foreign(file, layout, dataPages(file, layout).back());
         },
         QStringLiteral("está dañada: el mapa de páginas de la tabla «equipos» lista una página "
                        "que no es suya.")},
        {"a row of the last page, and one row more declared",
         [](QByteArray& file, const Layout& layout, JetVersion) {
             crackless(file, layout, dataPages(file, layout).back());
             putU32(file, definitionPage(file, layout) * layout.pageSize + layout.declaredRows,
                    20001);
         },
         unreadable},
        {"one row fewer declared",
         [](QByteArray& file, const Layout& layout, JetVersion) {
             putU32(file, definitionPage(file, layout) * layout.pageSize + layout.declaredRows,
                    19999);
         },
         QStringLiteral("está dañada: la tabla «equipos» tiene más filas de las que declara.")},
    };
    for (const JetVersion version : {JetVersion::Jet3, JetVersion::Jet4}) {
        const QByteArray sound = soundFile(version, manyClubs());
        // Otherwise the table would be read in one run.
        QVERIFY(dataPages(sound, layoutOf(version)).size() >= 200);
        for (const auto& [name, damage, expected] : damages) {
            QByteArray file = sound;
            damage(file, layoutOf(version), version);
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(
                version == JetVersion::Jet3 ? QStringLiteral("Jet3") : QStringLiteral("Jet4"),
                QString::fromLatin1(name))))
                << file << expected;
        }
    }
}

void JetDamageTest::damageInATableReadInRuns() {
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    expectMessage(file, expected);
}

void JetDamageTest::expectMessage(const QByteArray& file, const QString& expected) {
    const QString path = m_dir.filePath(QStringLiteral("damaged.mdb"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(out.write(file), file.size());
    out.close();

    const ReadResult read = readLeagueFile(path);
    QCOMPARE(read.error, QStringLiteral("La base de datos %1 %2").arg(path, expected));
    QVERIFY(read.database.tables().empty());
    // The same bytes read from memory give the same message.
    QCOMPARE(readLeagueFromMemory(file, path).error, read.error);
}

QTEST_GUILESS_MAIN(JetDamageTest)
#include "JetDamageTest.moc"
