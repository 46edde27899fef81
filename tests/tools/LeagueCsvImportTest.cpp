// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pelotrix-db/LeagueCsvImport.h"

#include "data/LeagueReader.h"
#include "data/LeagueSchema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <map>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using Row = std::vector<std::optional<QString>>; // nullopt is Null
using CsvTable = std::vector<Row>;               // the header first

// Makes a cell that holds a value, so ""_c is an empty text while std::nullopt is Null. The length
// is not used, so a text would end at an embedded NUL.
std::optional<QString> operator""_c(const char* text, size_t) {
    return QString::fromUtf8(text);
}

// A small league that passes every check: Null and empty texts, a quote, accents, a comma
// inside a name, key slices with zeros and with blanks.
const std::map<QString, CsvTable>& validLeague() {
    static const std::map<QString, CsvTable> league = {
        {"equipos",
         {{"clave"_c, "nombre"_c, "completo"_c, "estadio"_c},
          {"7"_c, "Unión D'Orza"_c, "Unión Deportiva D'Orza, S.A."_c, "Campo de A Ribeira"_c},
          {"12"_c, "Real \"Viejo\" Castro"_c, std::nullopt, ""_c},
          {"101"_c, "Atlético Bravía"_c, "Club Atlético Bravía"_c, "Estadio del Prado"_c}}},
        {"partidos",
         {{"partido"_c, "casa"_c, "fuera"_c},
          {"194001  7 12"_c, "2"_c, "1"_c},
          {"194002012101"_c, "0"_c, "3"_c}}},
        {"temporad",
         {{"temporada"_c, "equipo"_c, "puesto"_c, "puntos"_c, "gf"_c, "gc"_c, "Incidencia"_c},
          {"1940"_c, "Unión D'Orza"_c, "1"_c, "2"_c, "2"_c, "1"_c, "C"_c},
          {"1940"_c, "Atlético Bravía"_c, std::nullopt, "40"_c, "51"_c, "30"_c, "A"_c},
          {"1940"_c, "Real \"Viejo\" Castro"_c, "2"_c, "0"_c, "1"_c, "5"_c, std::nullopt}}},
        {"jugador",
         {{"temp"_c, "jorn"_c, "equipo"_c, "nombre"_c, "gol"_c},
          {"1940"_c, "01"_c, "7"_c, "Jesús D'Ávila"_c, "2"_c},
          {"1940"_c, "02"_c, "101"_c, "Iñaki Núñez"_c, "3"_c}}},
        {"jugadore",
         {{"nombre"_c, "anos"_c, "equipo"_c},
          {"Jesús D'Ávila"_c, "1940"_c, "Unión D'Orza"_c},
          {"Iñaki Núñez"_c, "1940"_c, "Atlético Bravía"_c},
          {"Sin Datos"_c, std::nullopt, std::nullopt},
          {"Vacío"_c, ""_c, ""_c}}},
        {"tempotot",
         {{"puesto"_c, "equipo"_c, "puntos"_c, "gf"_c, "gc"_c, "temporadas"_c},
          {"1"_c, "Unión D'Orza"_c, "2"_c, "2"_c, "1"_c, "1"_c},
          {"2"_c, "Real \"Viejo\" Castro"_c, "0"_c, "1"_c, "5"_c, "1"_c}}},
    };
    return league;
}

// RFC 4180 as a spreadsheet writes it: quotes only where needed, and for the empty text.
QByteArray csvText(const CsvTable& table) {
    QByteArray text;
    for (const Row& row : table) {
        QStringList cells;
        for (const std::optional<QString>& cell : row) {
            // Null becomes nothing between the commas and an empty text becomes a pair of quotes,
            // so the two can be told apart when read back. A quote inside a cell is doubled: Real
            // "Viejo" Castro is written as "Real ""Viejo"" Castro".
            if (!cell)
                cells.append(QString());
            else if (cell->isEmpty() || cell->contains(u',') || cell->contains(u'"'))
                cells.append(u'"' +
                             QString(*cell).replace(QStringLiteral("\""), QStringLiteral("\"\"")) +
                             u'"');
            else
                cells.append(*cell);
        }
        // The last row ends its line too, so a test can append a row straight after this text.
        text += cells.join(u',').toUtf8() + "\r\n";
    }
    return text;
}

// A failed QVERIFY leaves this helper and marks the test as failed, but the calling test still
// goes on. The file is closed, and its bytes flushed, when the function returns.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Writes one CSV file per table. Tests that need a broken league call this first and then
// overwrite or remove a single file, so that nothing else can be the cause of the problem.
void writeLeague(const QString& folder) {
    for (const auto& [name, table] : validLeague())
        writeFile(QDir(folder).filePath(name + ".csv"), csvText(table));
}

} // namespace

class LeagueCsvImportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The round trip: the CSV files are built into a database, which is read with the program's
    // own reader and compared cell by cell with the source.
    void buildsTablesThatReadBackAsWritten() {
        QTemporaryDir dir;
        writeLeague(dir.path());
        const QString output = dir.filePath("futbol.mdb");
        LeagueCsvImport import(dir.path());
        QVERIFY2(import.build(output), qPrintable(import.problems().join(u'\n')));

        const ReadResult result = readLeagueFile(output);
        QVERIFY2(result.ok(), qPrintable(result.error));
        // An empty text from schemaProblem means that the tables have the layout the program
        // expects.
        QCOMPARE(schemaProblem(result.database), QString());
        for (const auto& [name, csv] : validLeague()) {
            const Table* table = result.database.table(name);
            QVERIFY2(table, qPrintable(name));
            QCOMPARE(table->rowCount(), static_cast<int>(csv.size()) - 1);
            for (int r = 1; r < static_cast<int>(csv.size()); ++r) {
                for (size_t f = 0; f < csv[0].size(); ++f) {
                    // The column is found by its CSV header name, so the comparison does not
                    // depend on the column order in the database. Row 0 of the table is row 1 of
                    // the CSV, after the header.
                    const Value& value = table->at(r - 1, table->columnIndex(*csv[0][f]));
                    const std::optional<QString>& expected = csv[r][f];
                    const QString where =
                        QStringLiteral("%1 row %2 %3").arg(name).arg(r).arg(*csv[0][f]);
                    // Null is compared before the text, since Null and empty must not be mixed up:
                    // the club with key 12 has a Null "completo" but an empty "estadio".
                    QVERIFY2(value.isNull() == !expected, qPrintable(where));
                    if (expected)
                        QCOMPARE(value.toText(), *expected);
                }
            }
        }
    }

    // Each row breaks one rule in one line added to a valid table. The reason is a piece of the
    // expected message, not all of it; the file and line in front of it are checked apart.
    void rejectsBadRows_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QByteArray>("line"); // appended after the valid rows
        QTest::addColumn<QString>("reason");
        QTest::newRow("too few cells")
            << "partidos" << QByteArray("194003  7 12,1") << "tiene 2 campos";
        QTest::newRow("too many cells")
            << "jugadore" << QByteArray("Pepe,1940,Unión D'Orza,9") << "tiene 4 campos";
        QTest::newRow("not a number") << "partidos" << QByteArray("194003  7 12,dos,1")
                                      << "«dos» no es un número entero (campo «casa»)";
        // 70000 is a proper whole number, so it gets past the number check and is refused for the
        // size of the field.
        QTest::newRow("number too large")
            << "temporad" << QByteArray("1941,Unión D'Orza,1,70000,1,1,")
            << "no cabe en el campo «puntos»";
        // A match key has 12 characters: four of season, two of matchday, three of home club and
        // three of visiting club. In "194001  7 12" these are 1940, 01, 7 and 12. Here the
        // matchday has lost a digit, which leaves 11.
        QTest::newRow("key of 11 characters")
            << "partidos" << QByteArray("19400  7 12,1,1") << "no tiene 12 caracteres";
        QTest::newRow("key without matchday")
            << "partidos" << QByteArray("1940xx  7 12,1,1") << "no son una jornada";
        // Characters 7 to 9, counted from 1, are the home club. " x7" is neither padded with
        // blanks or zeros nor a number.
        QTest::newRow("key with a bad club slice")
            << "partidos" << QByteArray("194003 x7 12,1,1") << "caracteres 7 a 9";
        QTest::newRow("key out of the league's seasons")
            << "partidos" << QByteArray("193801  7 12,1,1") << "no empieza por una temporada";
        QTest::newRow("season out of the league's")
            << "temporad" << QByteArray("1938,Unión D'Orza,1,1,1,1,")
            << "la temporada «1938» no es de la liga";
        QTest::newRow("squad season out of the league's")
            << "jugadore" << QByteArray("Pepe,2004,Unión D'Orza") << "la temporada «2004»";
        QTest::newRow("unknown home club")
            << "partidos" << QByteArray("194003 99 12,1,1") << "no hay equipo de clave 99";
        QTest::newRow("unknown scorer's club")
            << "jugador" << QByteArray("1940,01,55,Pepe,1") << "no hay equipo de clave 55";
        QTest::newRow("unknown club name")
            << "temporad" << QByteArray("1940,Nadie,3,1,1,1,") << "no hay equipo «Nadie»";
        QTest::newRow("duplicate match, other key form")
            << "partidos" << QByteArray("194001007012,1,1") << "ya está en la línea 2";
        QTest::newRow("duplicate club key")
            << "equipos" << QByteArray("7,Otro,,") << "la clave 7 ya está en la línea 2";
        // A match key has three characters for each club, so a club with key 1000 could never
        // appear in one.
        QTest::newRow("club key beyond three digits")
            << "equipos" << QByteArray("1000,Otro,,") << "no cabe en tres cifras";
        // The matchday is text of two digits here, "01" in the valid rows, so a bare "1" is
        // refused rather than padded.
        QTest::newRow("matchday of one digit")
            << "jugador" << QByteArray("1940,1,7,Pepe,1") << "la jornada «1»";
        QTest::newRow("required cell empty")
            << "jugador" << QByteArray("1940,01,7,,1") << "falta el valor del campo «nombre»";
        // The open quote takes in the line end as well and runs to the end of the file. The
        // problem is still expected at the line where the row begins.
        QTest::newRow("unterminated quote")
            << "jugadore" << QByteArray("\"Pepe,1940,Unión D'Orza") << "comillas sin cerrar";
        // The byte E9 is é in Latin-1, but in UTF-8 it opens a sequence of three bytes, which the
        // comma after it cannot continue.
        QTest::newRow("not UTF-8")
            << "jugadore" << QByteArray("Pep\xe9,1940,") << "no es texto UTF-8";
        // The program finds clubs by name without regard to case.
        QTest::newRow("club name differing only in case")
            << "equipos" << QByteArray("13,UNIÓN D'ORZA,,")
            << "el equipo «UNIÓN D'ORZA» ya está en la línea 2 (sin distinguir mayúsculas)";
        // The quoted cell is an empty text, not Null, and must count as a missing season all the
        // same.
        QTest::newRow("empty season") << "temporad" << QByteArray("\"\",Unión D'Orza,1,1,1,1,")
                                      << "falta la temporada (campo «temporada»)";
        QTest::newRow("empty season of a goal row")
            << "jugador" << QByteArray("\"\",01,7,Pepe,1") << "falta la temporada (campo «temp»)";
        // 100 and -1 lie just outside the two ends of the range 0 to 99. Both are whole numbers,
        // so it is the score check that has to refuse them.
        QTest::newRow("score above 99") << "partidos" << QByteArray("194003  7 12,100,1")
                                        << "100 goles no es un resultado (de 0 a 99, campo «casa»)";
        QTest::newRow("negative score") << "partidos" << QByteArray("194003  7 12,1,-1")
                                        << "-1 goles no es un resultado (de 0 a 99, campo «fuera»)";
        QTest::newRow("goals of a scorer above 99")
            << "jugador" << QByteArray("1940,01,7,Pepe,150") << "150 goles no es un resultado";
        // The bytes EF BB BF are U+FEFF in UTF-8. At the start of a file they would be a byte
        // order mark, but in the middle of a name they are a character nobody can see.
        QTest::newRow("U+FEFF inside a name")
            << "equipos" << QByteArray("13,Otro\xef\xbb\xbfNombre,,")
            << "el campo «nombre» lleva el carácter invisible U+FEFF";
        // The four bytes are U+1F600. QString holds it as two UTF-16 units, and the message must
        // name the whole character, not one of the halves.
        QTest::newRow("character beyond the Basic Plane")
            << "jugador" << QByteArray("1940,01,7,Pepe \xf0\x9f\x98\x80,1")
            << "el campo «nombre» lleva el carácter U+1F600";
        // The length is given because QByteArray would otherwise stop at the NUL and hold just
        // "13,Ot". The ten bytes take in both closing commas.
        QTest::newRow("NUL") << "equipos" << QByteArray("13,Ot\0ro,,", 10)
                             << "el campo «nombre» lleva un carácter NUL";
    }
    void rejectsBadRows() {
        QFETCH(QString, table);
        QFETCH(QByteArray, line);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        writeLeague(dir.path());
        const CsvTable& valid = validLeague().at(table);
        // The bad row goes after the valid ones, so checks against earlier rows, such as
        // duplicates, have something to find.
        writeFile(dir.filePath(table + ".csv"), csvText(valid) + line + "\r\n");
        const QStringList before =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        LeagueCsvImport import(dir.path());
        QVERIFY(!import.build(dir.filePath("futbol.mdb")));
        const QString where = QStringLiteral("%1.csv:%2: ").arg(table).arg(valid.size() + 1);
        // Exactly one problem: a bad row must not set off further complaints, in its own table or
        // in those that refer to it.
        QCOMPARE(import.problems().size(), 1);
        QVERIFY2(import.problems().front().startsWith(where) &&
                     import.problems().front().contains(reason),
                 qPrintable(import.problems().front()));
        // The listing includes hidden files, so a temporary file left behind would show up as well
        // as an unwanted futbol.mdb.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 before);
    }

    void rejectsBadHeaders_data() {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing field") << QByteArray("puesto,equipo,puntos,gf,gc")
                                       << "tempotot.csv:1: falta el campo «temporadas»";
        QTest::newRow("unknown field") << QByteArray("puesto,equipo,puntos,gf,gc,temporadas,extra")
                                       << "tempotot.csv:1: campo desconocido «extra»";
        // An empty file has no line to point at, so its message carries no line number.
        QTest::newRow("empty file") << QByteArray() << "tempotot.csv: está vacío";
    }
    void rejectsBadHeaders() {
        QFETCH(QByteArray, header);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        writeLeague(dir.path());
        // The row under the header names a club "x" that does not exist, yet the header's problem
        // must come alone. The empty case is written without that row, or the file would not be
        // empty.
        writeFile(dir.filePath("tempotot.csv"),
                  header.isEmpty() ? header : header + "\n1,x,1,1,1,1\n");
        LeagueCsvImport import(dir.path());
        QVERIFY(!import.read());
        QVERIFY2(import.problems().size() == 1 && import.problems().front().startsWith(reason),
                 qPrintable(import.problems().join(u'\n')));
    }

    // One missing table stops the whole build: the problem names that file alone, and no database
    // is made from the other five.
    void namesAMissingFile() {
        QTemporaryDir dir;
        writeLeague(dir.path());
        QVERIFY(QFile::remove(dir.filePath("jugador.csv")));
        LeagueCsvImport import(dir.path());
        QVERIFY(!import.build(dir.filePath("futbol.mdb")));
        QVERIFY2(import.problems().size() == 1 &&
                     import.problems().front().startsWith("jugador.csv: no se puede leer"),
                 qPrintable(import.problems().join(u'\n')));
        QVERIFY(!QFile::exists(dir.filePath("futbol.mdb")));
    }

    void fieldNamesIgnoreCaseAndOrder() {
        QTemporaryDir dir;
        writeLeague(dir.path());
        // The columns are shuffled and their case changed, so the 1 belongs to "fuera" and the 2
        // to "casa". The lines end in a bare LF here, where csvText writes CR LF.
        writeFile(dir.filePath("partidos.csv"), "FUERA,Partido,casa\n1,194001  7 12,2\n");
        LeagueCsvImport import(dir.path());
        QVERIFY2(import.read(), qPrintable(import.problems().join(u'\n')));
        // The tables are taken by position, and partidos is expected to be the second.
        const Table& partidos = import.tables()[1];
        QCOMPARE(partidos.at(0, partidos.columnIndex(u"partido")).toText(),
                 QString("194001  7 12"));
        QCOMPARE(partidos.at(0, partidos.columnIndex(u"casa")).toNumber(), 2.0);
        QCOMPARE(partidos.at(0, partidos.columnIndex(u"fuera")).toNumber(), 1.0);
    }

    void failedWriteLeavesNoFile() {
        QTemporaryDir dir;
        writeLeague(dir.path());
        LeagueCsvImport import(dir.path());
        // The folder "missing" does not exist. The build must report that and not create the
        // folder, as the last check confirms.
        const QString output = dir.filePath("missing/futbol.mdb");
        QVERIFY(!import.build(output));
        QCOMPARE(import.problems(),
                 QStringList{output + ": no se puede escribir: la carpeta no existe"});
        QVERIFY(!QDir(dir.filePath("missing")).exists());
    }

    // A write that fails half way (here the file-size limit, as a full disk would) says why
    // and leaves neither the database nor the hidden file it was written under.
    void writeCutShortSaysWhy() {
        QTemporaryDir dir;
        writeLeague(dir.path());
        const QStringList before =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        rlimit limit{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
        // Just the soft limit is lowered. An unprivileged process cannot raise its hard limit
        // again, so lowering that too would make the reset below impossible. The database has to
        // be larger than 4096 bytes for the write to fail.
        const rlimit small{4096, limit.rlim_max};
        // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write fails with an error that the importer can report. This must come
        // before the limit is lowered.
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        LeagueCsvImport import(dir.path());
        const bool built = import.build(dir.filePath("futbol.mdb"));
        // Limit and signal are put back before the result is checked, because a failed check
        // returns at once and would leave the later tests with the small limit.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, previous);
        QVERIFY(!built);
        QCOMPARE(
            import.problems(),
            QStringList{dir.filePath("futbol.mdb") +
                        ": no se puede escribir: el fichero pasa del tamaño máximo permitido"});
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 before);
    }

    void refusesTextCutShortAtTheEnd() {
        QTemporaryDir dir;
        writeLeague(dir.path());
        writeFile(dir.filePath("jugadore.csv"), csvText(validLeague().at("jugadore")) + "Pep\xc3");
        LeagueCsvImport import(dir.path());
        QVERIFY(!import.read());
        QCOMPARE(import.problems(), QStringList{"jugadore.csv:6: no es texto UTF-8"});
    }

    void writesOnlyARegularFileOrANewName_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("FIFO") << "fifo"
                              << "es una FIFO";
        QTest::newRow("folder") << "folder"
                                << "es una carpeta";
        QTest::newRow("link") << "link"
                              << "es un enlace simbólico";
        QTest::newRow("device") << "device"
                                << "es un dispositivo";
    }
    void writesOnlyARegularFileOrANewName() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        writeLeague(dir.path());
        QString output = dir.filePath("futbol.mdb");
        // Puts the special file where the output should go. Opening a FIFO for writing can block
        // until a reader appears, so its kind has to be found out first. The link points to
        // equipos.csv, so following it would write over one of the sources.
        if (kind == "fifo")
            QCOMPARE(mkfifo(QFile::encodeName(output).constData(), 0644), 0);
        else if (kind == "folder")
            QVERIFY(QDir(dir.path()).mkdir("futbol.mdb"));
        else if (kind == "link")
            QVERIFY(QFile::link(dir.filePath("equipos.csv"), output));
        else
            output = "/dev/null";
        const QStringList before =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        LeagueCsvImport import(dir.path());
        QVERIFY(!import.build(output));
        QCOMPARE(import.problems(),
                 QStringList{output + ": " + reason +
                             "; solo se escribe en un fichero normal o con un nombre nuevo"});
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 before);
        // The device lies outside the temporary folder, so the listing says nothing about it. With
        // enough rights, renaming a finished file onto /dev/null would turn it into a regular
        // file.
        if (kind == "device")
            QVERIFY(QFileInfo("/dev/null").exists() && !QFileInfo("/dev/null").isFile());
    }

    void replacesARegularFile() {
        QTemporaryDir dir;
        writeLeague(dir.path());
        // The old content is not a database, so reading the file afterwards proves that it was
        // replaced.
        writeFile(dir.filePath("futbol.mdb"), "old");
        LeagueCsvImport import(dir.path());
        QVERIFY2(import.build(dir.filePath("futbol.mdb")),
                 qPrintable(import.problems().join(u'\n')));
        QVERIFY(readLeagueFile(dir.filePath("futbol.mdb")).ok());
        // The mask keeps a single bit, so the other permissions do not matter here. A file made
        // under a temporary name often belongs to its owner alone, and the database must stay
        // readable for other users.
        QCOMPARE(QFileInfo(dir.filePath("futbol.mdb")).permissions() & QFile::ReadOther,
                 QFile::ReadOther);
    }
};

QTEST_GUILESS_MAIN(LeagueCsvImportTest)
#include "LeagueCsvImportTest.moc"
