// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pelotrix-db/ResultsImport.h"

#include "data/LeagueReader.h"
#include "data/LeagueSchema.h"
#include "tests/tools/ResultsFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

// Exercises the conversion of a list of football results into a league database, the parsing of
// its command line and the finished command. The import cases write CSV into a temporary folder,
// fill a ResultsRequest and run ResultsImport, either with build(), which leaves a database to
// read back, or with read(), whose tables are inspected in memory. The helpers before the class
// turn tables and fixture data into the same plain text, so whole seasons compare in one step. The
// command and help cases need PELOTRIX_BIN_DIR to name the folder of the built program.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The bytes go in unchanged, which the malformed UTF-8 cases need. QFile flushes and closes as
    // it goes out of scope, before the import opens the path.
    file.write(bytes);
}

// The reference points into the vector passed, so it lasts no longer than that vector. A name that
// isn't there gives one shared default-built table.
const Table& tableOf(const std::vector<Table>& tables, const char* name) {
    for (const Table& table : tables) {
        if (table.name() == QLatin1String(name))
            return table;
    }
    static const Table none;
    return none;
}

QString cellText(const Table& table, int row, const char* field) {
    return table.at(row, table.columnIndex(QString::fromLatin1(field))).toText();
}

// The season's rows of temporad in the order written, as "club position points gf gc inc".
QStringList seasonRows(const std::vector<Table>& tables, const QString& season) {
    const Table& temporad = tableOf(tables, "temporad");
    QStringList rows;
    for (int r = 0; r < temporad.rowCount(); ++r) {
        if (cellText(temporad, r, "temporada") != season)
            continue;
        QStringList cells;
        for (const char* field : {"equipo", "puesto", "puntos", "gf", "gc", "Incidencia"})
            cells.append(cellText(temporad, r, field));
        // An empty cell still brings its separator: a line with no Incidencia ends in a space, as
        // in "Alba 2 12 7 3 ", and the expected lines must keep it.
        rows.append(cells.join(u' '));
    }
    return rows;
}

// Writes the fixture's rows in the form seasonRows gives, trailing space included when incidencia
// is empty, so that the two lists compare as they stand.
QStringList knownRows(const std::vector<ResultsFixture::Row>& rows) {
    QStringList list;
    for (const ResultsFixture::Row& row : rows)
        list.append(QStringLiteral("%1 %2 %3 %4 %5 %6")
                        .arg(QString::fromUtf8(row.club))
                        .arg(row.position)
                        .arg(row.points)
                        .arg(row.goalsFor)
                        .arg(row.goalsAgainst)
                        .arg(QString::fromUtf8(row.incidencia)));
    return list;
}

// Builds the key expected in partido: season, two-digit matchday, then home and away club as three
// digits each. Season 1995, matchday 1, with the first club of clubs() at home to the second,
// gives 199501001002.
QString partidoKey(const ResultsFixture::Match& m) {
    const auto key = [](const char* club) {
        // Clubs count from 1 in clubs() order, the same numbering the equipos check demands of
        // clave. A club missing from the list has index -1 and becomes 000, which is no club's
        // number.
        return QString::number(ResultsFixture::clubs().indexOf(QString::fromUtf8(club)) + 1)
            .rightJustified(3, u'0');
    };
    return QStringLiteral("%1%2").arg(m.season).arg(m.matchday, 2, 10, QLatin1Char('0')) +
           key(m.home) + key(m.away);
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a _data slot of the same name
// supplies them. No slot relies on files left by another.
class ResultsImportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Both layouts must give the same league; only the warnings and the count of matches left out
    // for their division differ.
    void derivesTheKnownLeague_data() {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<int>("warnings");
        QTest::addColumn<QString>("leftOut");
        QTest::newRow("Date, Season, home, visitor")
            << ResultsFixture::seasonsLayout() << 1 << "; partidos de otras divisiones, fuera: 1";
        QTest::newRow("Div, Date, HomeTeam, AwayTeam")
            << ResultsFixture::divisionsLayout() << 0 << "; partidos de otras divisiones, fuera: 6";
    }
    void derivesTheKnownLeague() {
        QFETCH(QByteArray, csv);
        QFETCH(int, warnings);
        QFETCH(QString, leftOut);
        QTemporaryDir dir;
        ResultsRequest request;
        request.matchesPath = dir.filePath("partidos.csv");
        request.outputPath = dir.filePath("futbol.mdb");
        writeFile(request.matchesPath, csv);
        ResultsImport import(request);
        QVERIFY2(import.build(), qPrintable(import.problems().join(u'\n')));
        // Comparing the size first keeps front() below off an empty list.
        QCOMPARE(import.warnings().size(), warnings);
        if (warnings)
            QVERIFY2(import.warnings().front().contains("2003-04 («2004»)") &&
                         import.warnings().front().contains("(partidos: 1)"),
                     qPrintable(import.warnings().front()));
        QCOMPARE(import.summary(),
                 request.outputPath + ": temporadas: 3, equipos: 5, partidos: 36" + leftOut);

        const ReadResult result = readLeagueFile(request.outputPath);
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(schemaProblem(result.database), QString());
        std::vector<Table> tables;
        for (const char* name :
             {"equipos", "partidos", "temporad", "jugador", "jugadore", "tempotot"})
            tables.push_back(*result.database.table(QString::fromLatin1(name)));

        const Table& equipos = tableOf(tables, "equipos");
        QCOMPARE(equipos.rowCount(), ResultsFixture::clubs().size());
        for (int r = 0; r < equipos.rowCount(); ++r) {
            QCOMPARE(cellText(equipos, r, "clave"), QString::number(r + 1));
            QCOMPARE(cellText(equipos, r, "nombre"), ResultsFixture::clubs()[r]);
            // The match lists carry nothing for these two columns, so they must be Null.
            QVERIFY(equipos.at(r, equipos.columnIndex(u"completo")).isNull());
            QVERIFY(equipos.at(r, equipos.columnIndex(u"estadio")).isNull());
        }

        const Table& partidos = tableOf(tables, "partidos");
        QMap<QString, QString> written;
        for (int r = 0; r < partidos.rowCount(); ++r)
            written.insert(cellText(partidos, r, "partido"),
                           cellText(partidos, r, "casa") + '-' + cellText(partidos, r, "fuera"));
        QMap<QString, QString> expected;
        for (const ResultsFixture::Match& m : ResultsFixture::matches())
            expected.insert(partidoKey(m),
                            QStringLiteral("%1-%2").arg(m.homeGoals).arg(m.awayGoals));
        QCOMPARE(written, expected);

        for (const auto& [season, rows] : ResultsFixture::tables())
            QCOMPARE(seasonRows(tables, season), knownRows(rows));
        // The loop above asks only for the fixture's seasons; the total shows that no other season
        // has slipped in.
        QCOMPARE(tableOf(tables, "temporad").rowCount(), 12);

        const Table& tempotot = tableOf(tables, "tempotot");
        QCOMPARE(tempotot.rowCount(), static_cast<int>(ResultsFixture::allTime().size()));
        for (int r = 0; r < tempotot.rowCount(); ++r) {
            const ResultsFixture::AllTimeRow& known = ResultsFixture::allTime()[r];
            QCOMPARE(cellText(tempotot, r, "puesto"), QString::number(r + 1));
            QCOMPARE(cellText(tempotot, r, "equipo"), QString::fromUtf8(known.club));
            QCOMPARE(cellText(tempotot, r, "puntos"), QString::number(known.points));
            QCOMPARE(cellText(tempotot, r, "gf"), QString::number(known.goalsFor));
            QCOMPARE(cellText(tempotot, r, "gc"), QString::number(known.goalsAgainst));
            QCOMPARE(cellText(tempotot, r, "temporadas"), QString::number(known.seasons));
        }
        QCOMPARE(tableOf(tables, "jugador").rowCount(), 0);
        QCOMPARE(tableOf(tables, "jugadore").rowCount(), 0);
    }

    // The parsed request overrides the points of 1995 alone. The tables are taken after read(),
    // without build(), so out.mdb is only a word the parser needs.
    void pointsPerWinByRequest() {
        QTemporaryDir dir;
        ResultsRequest request;
        request.matchesPath = dir.filePath("partidos.csv");
        writeFile(request.matchesPath, ResultsFixture::divisionsLayout());
        // An empty string means the words were accepted.
        QCOMPARE(parseResultsRequest({request.matchesPath, "out.mdb", "--win-points", "1995=3"},
                                     request),
                 QString());
        ResultsImport import(request);
        QVERIFY2(import.read(), qPrintable(import.problems().join(u'\n')));
        // Three points a win put Bosque's three wins above Alba's two.
        QCOMPARE(seasonRows(import.tables(), "1995"),
                 (QStringList{"Bosque 1 13 16 3 C", "Alba 2 12 7 3 ", "Duna 3 3 3 11 D",
                              "Cumbre 4 3 4 13 "}));
        QCOMPARE(seasonRows(import.tables(), "1996"),
                 knownRows(ResultsFixture::tables()[1].second));
    }

    // An official table takes the place of the derived one for its season alone. A season it does
    // not list stays derived, and the all-time table adds up the official points.
    void officialTablesReplaceDerivedOnes() {
        QTemporaryDir dir;
        ResultsRequest request;
        request.matchesPath = dir.filePath("partidos.csv");
        // Column names are matched whatever their case: capitals here, small letters in
        // refusals_data, where the Incidencia column is also left out.
        request.finalTablesPath = dir.filePath("tablas.csv");
        writeFile(request.matchesPath, ResultsFixture::divisionsLayout());
        // 1996 as the league gave it: Cumbre docked three points, Bosque's Incidencia given,
        // Estela's left empty and so derived (nothing); the champion's too ("C").
        writeFile(request.finalTablesPath, "Temporada,Equipo,Puesto,Puntos,GF,GC,Incidencia\n"
                                           "1996,Alba,1,10,7,2,\n"
                                           "1996,Bosque,2,7,5,6,U\n"
                                           "1996,Estela,3,6,5,5,\n"
                                           "1996,Cumbre,4,3,2,6,\n");
        ResultsImport import(request);
        QVERIFY2(import.read(), qPrintable(import.problems().join(u'\n')));
        // Cumbre's empty Incidencia comes out as a derived D, while Bosque's given U is kept.
        QCOMPARE(seasonRows(import.tables(), "1996"),
                 (QStringList{"Alba 1 10 7 2 C", "Bosque 2 7 5 6 U", "Estela 3 6 5 5 ",
                              "Cumbre 4 3 2 6 D"}));
        QCOMPARE(seasonRows(import.tables(), "1995"),
                 knownRows(ResultsFixture::tables()[0].second));
        // Cumbre's 6 is 3 points from 1995 and the official 3 of 1996; with the three docked
        // points back it would be 9.
        const Table& tempotot = tableOf(import.tables(), "tempotot");
        QCOMPARE(cellText(tempotot, 4, "equipo"), QString("Cumbre"));
        QCOMPARE(cellText(tempotot, 4, "puntos"), QString("6"));
    }

    void incompleteResultsAreAWarning() {
        QTemporaryDir dir;
        ResultsRequest request;
        request.matchesPath = dir.filePath("partidos.csv");
        request.outputPath = dir.filePath("futbol.mdb");
        QByteArray csv = ResultsFixture::divisionsLayout();
        // Takes the whole line out, CR LF included, so that no blank line remains. The text must
        // match the fixture exactly, or nothing is removed and the warning compared below never
        // comes.
        csv.replace("SP1,04/09/94,Alba,Bosque,1,0,X\r\n", "");
        writeFile(request.matchesPath, csv);
        ResultsImport import(request);
        QVERIFY2(import.build(), qPrintable(import.problems().join(u'\n')));
        // A season is named by its last year, so the match dated 94 is missing from 1995. Alba and
        // Bosque are left with 5 matches against 6 for the others.
        QCOMPARE(import.warnings(),
                 QStringList{request.matchesPath +
                             ": aviso: resultados incompletos en la temporada 1995: otros "
                             "equipos juegan 6 partidos y Alba (5), Bosque (5)"});
        QVERIFY(QFile::exists(request.outputPath));
    }

    // Each row gives an input to refuse and the start of the first problem reported, line number
    // included.
    void refusals_data() {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QByteArray>("tables"); // the official tables; empty for none
        QTest::addColumn<QString>("problem");   // the first, after "<file>:"
        const QByteArray seasons = "Date,Season,home,visitor,hgoal,vgoal\n"
                                   "1994-09-04,1994,Alba,Bosque,1,0\n";
        const QByteArray divisions = "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG\n"
                                     "SP1,04/09/94,Alba,Bosque,1,0\n";
        QTest::newRow("no known header") << QByteArray("Fecha,Local,Visitante\n1,2,3\n")
                                         << QByteArray() << "1: no es una lista de partidos";
        QTest::newRow("missing column") << QByteArray("Date,Season,home,visitor,hgoal\n")
                                        << QByteArray() << "1: falta la columna «vgoal»";
        QTest::newRow("score above 99")
            << seasons + "1994-09-11,1994,Bosque,Alba,100,0\n"
            << QByteArray() << "3: «100» no es un número de goles de 0 a 99";
        QTest::newRow("negative score") << divisions + "SP1,11/09/94,Bosque,Alba,1,-1\n"
                                        << QByteArray() << "3: «-1» no es un número de goles";
        QTest::newRow("no score") << divisions + "SP1,11/09/94,Bosque,Alba,,1\n"
                                  << QByteArray() << "3: falta el resultado (columna «FTHG»)";
        // A date is read in the form of its own layout: year-month-day with Season, day/month/year
        // with Div. Slashes are wrong here though right there.
        QTest::newRow("ISO date wrong")
            << seasons + "11/09/1994,1994,Bosque,Alba,1,1\n"
            << QByteArray() << "3: «11/09/1994» no es una fecha año-mes-día";
        QTest::newRow("day/month/year wrong")
            << divisions + "SP1,31/02/95,Bosque,Alba,1,1\n"
            << QByteArray() << "3: «31/02/95» no es una fecha día/mes/año";
        QTest::newRow("season not a year") << seasons + "1994-09-11,94/95,Bosque,Alba,1,1\n"
                                           << QByteArray() << "3: «94/95» no es el año";
        // The home name is a single space, which counts as no name.
        QTest::newRow("no club name")
            << seasons + "1994-09-11,1994, ,Alba,1,1\n"
            << QByteArray() << "3: falta el nombre del equipo (columna «home»)";
        // Clubs are told apart without regard to case, so Alba and ALBA are one club. This is
        // reported ahead of the different spelling, which the next row refuses by itself.
        QTest::newRow("club against itself") << divisions + "SP1,11/09/94,Alba,ALBA,1,1\n"
                                             << QByteArray() << "3: el equipo «Alba» juega contra";
        QTest::newRow("a name differing only in case")
            << divisions + "SP1,11/09/94,BOSQUE,Alba,1,1\n"
            << QByteArray() << "3: el equipo «BOSQUE» ya está escrito «Bosque» en la línea 2";
        // Same clubs, same round: a repeat even though the scores differ. Season 1994 is the
        // starting year in this layout, so the message speaks of 1995. With a round column the
        // header passes without Date.
        QTest::newRow("the same match twice in a matchday")
            << QByteArray("Season,home,visitor,hgoal,vgoal,round\n1994,Alba,Bosque,1,0,1\n"
                          "1994,Alba,Bosque,2,0,1\n")
            << QByteArray()
            << "3: el partido «Alba» - «Bosque» de la jornada 1 de 1995 ya está "
               "en la línea 2";
        // The key in partido has two digits for the matchday, which fits 1 to 99.
        QTest::newRow("matchday 0") << QByteArray("Season,home,visitor,hgoal,vgoal,round\n"
                                                  "1994,Alba,Bosque,1,0,0\n")
                                    << QByteArray() << "2: la jornada «0» no es de 1 a 99";
        // Other divisions of the same league are merely counted as left out; a division of another
        // league stops the import.
        QTest::newRow("two leagues")
            << divisions + "I1,11/09/94,Roma,Lazio,1,1\n"
            << QByteArray() << "3: la división «I1» es de otra liga que «SP1»";
        // The three bytes are U+FEFF in UTF-8. CsvReader drops that character only at the very
        // start of the text, so inside a name it survives to be refused.
        QTest::newRow("U+FEFF in a name")
            << divisions + "SP1,11/09/94,Bos\xef\xbb\xbfque,Alba,1,1\n"
            << QByteArray()
            << "3: el nombre de la columna «HomeTeam» lleva el "
               "carácter invisible U+FEFF";
        QTest::newRow("beyond the Basic Plane")
            << divisions + "SP1,11/09/94,Bosque \xf0\x9f\x98\x80,Alba,1,1\n"
            << QByteArray() << "3: el nombre de la columna «HomeTeam» lleva el carácter U+1F600";
        // The size is passed explicitly, as a QByteArray built from a bare char pointer ends at
        // the first NUL.
        QTest::newRow("NUL") << divisions + QByteArray("SP1,11/09/94,Bos\0que,Alba,1,1\n", 31)
                             << QByteArray()
                             << "3: el nombre de la columna «HomeTeam» lleva un "
                                "carácter NUL";
        // 0xE9 opens a three-byte sequence in UTF-8 and a comma cannot continue it. A \x escape
        // takes in every hex digit after it, so the next character of the literal must not be one.
        QTest::newRow("not UTF-8") << divisions + "SP1,11/09/94,Bosqu\xe9,Alba,1,1\n"
                                   << QByteArray() << "3: no es texto UTF-8";
        // 0xC3 needs one more byte and the text ends there. The line also lacks its score columns,
        // but the encoding is reported first.
        QTest::newRow("UTF-8 cut short at the end")
            << divisions + "SP1,11/09/94,Alba,Bosqu\xc3" << QByteArray() << "3: no es texto UTF-8";
        QTest::newRow("official table: unknown club")
            << divisions << QByteArray("temporada,equipo,puesto,puntos,gf,gc\n1995,Nadie,1,2,1,0\n")
            << "2: el equipo «Nadie» no juega ningún partido";
        // Official tables use the closing year: the only match belongs to 1995, so 1996 has none.
        QTest::newRow("official table: season without matches")
            << divisions << QByteArray("temporada,equipo,puesto,puntos,gf,gc\n1996,Alba,1,2,1,0\n")
            << "2: la temporada «1996» no tiene partidos";
        // Here a name may differ in case from the match list: alba is taken as Alba, which makes
        // it a second entry for that club and not an unknown one.
        QTest::newRow("official table: club twice")
            << divisions
            << QByteArray("temporada,equipo,puesto,puntos,gf,gc\n1995,Alba,1,2,1,0\n"
                          "1995,alba,2,0,0,1\n")
            << "3: el equipo «alba» ya está en la tabla de 1995, en la línea 2";
        QTest::newRow("official table: empty season")
            << divisions << QByteArray("temporada,equipo,puesto,puntos,gf,gc\n\"\",Alba,1,2,1,0\n")
            << "2: la temporada «» no es de la liga";
    }
    void refusals() {
        QFETCH(QByteArray, csv);
        QFETCH(QByteArray, tables);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        ResultsRequest request;
        request.matchesPath = dir.filePath("partidos.csv");
        request.outputPath = dir.filePath("futbol.mdb");
        writeFile(request.matchesPath, csv);
        // A problem of the official tables names their file.
        QString file = request.matchesPath;
        if (!tables.isEmpty()) {
            request.finalTablesPath = dir.filePath("tablas.csv");
            writeFile(request.finalTablesPath, tables);
            file = request.finalTablesPath;
        }
        ResultsImport import(request);
        QVERIFY(!import.build());
        QVERIFY(!import.problems().isEmpty());
        QVERIFY2(import.problems().front().startsWith(file + ':' + problem),
                 qPrintable(import.problems().join(u'\n')));
        QVERIFY(!QFile::exists(request.outputPath));
        // QDir::Hidden brings in dot files, so a temporary file left by the import would be
        // counted. What remains is the input: one file, or two with official tables.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
                 tables.isEmpty() ? 1 : 2);
    }

    // The command as typed: the summary on stdout, warnings and refusals on stderr, and the
    // exit status saying which.
    void command_data() {
        QTest::addColumn<QString>("output"); // under the temporary folder
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("stdoutText");
        QTest::addColumn<QString>("stderrEnd");
        QTest::newRow("written") << "futbol.mdb" << 0
                                 << "futbol.mdb: temporadas: 3, equipos: 5, partidos: 36; partidos "
                                    "de otras divisiones, fuera: 1\n"
                                 << "(partidos: 1)\n";
        QTest::newRow("refused") << "fifo" << 1 << ""
                                 << "fifo: es una FIFO; solo se escribe en un fichero normal o con "
                                    "un nombre nuevo\nNo se ha escrito fifo.\n";
    }
    // Runs the built program inside the temporary folder with relative names, so the texts
    // compared hold no folder path.
    void command() {
        QFETCH(QString, output);
        QFETCH(int, status);
        QFETCH(QString, stdoutText);
        QFETCH(QString, stderrEnd);
        QTemporaryDir dir;
        writeFile(dir.filePath("partidos.csv"), ResultsFixture::seasonsLayout());
        // The FIFO must be there before the program starts. Opening one for writing normally
        // blocks until a reader comes, and here none does, so a program that tried it would hang
        // until the time limit below.
        if (output == "fifo")
            QCOMPARE(mkfifo(QFile::encodeName(dir.filePath(output)).constData(), 0644), 0);
        QProcess tool;
        tool.setWorkingDirectory(dir.path());
        tool.start(qEnvironmentVariable("PELOTRIX_BIN_DIR") + "/pelotrix-db",
                   {"results", "partidos.csv", output});
        QVERIFY(tool.waitForFinished(60000));
        // The exit code means something only after a normal exit, so this is checked first.
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tool.exitCode(), status);
        QCOMPARE(QString::fromUtf8(tool.readAllStandardOutput()), stdoutText);
        const QString errors = QString::fromUtf8(tool.readAllStandardError());
        QVERIFY2(errors.endsWith(stderrEnd), qPrintable(errors));
    }

    void helpNamesBothLayouts() {
        QProcess tool;
        tool.start(qEnvironmentVariable("PELOTRIX_BIN_DIR") + "/pelotrix-db", {"--help"});
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), 0);
        const QString help = QString::fromUtf8(tool.readAllStandardOutput());
        for (const char* text : {"Date (año-mes-día), Season (año en que empieza), home, visitor, "
                                 "hgoal, vgoal",
                                 "Div, Date (día/mes/año", "HomeTeam, AwayTeam, FTHG, FTAG",
                                 "1928-29 es \"1929\"", "--tables", "--win-points"})
            QVERIFY2(help.contains(QString::fromUtf8(text)), text);
    }

    void requestWords_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("tables");
        QTest::addColumn<QString>("pointsPerWin"); // season=points, in season order
        QTest::newRow("two files") << QStringList{"a.csv", "b.mdb"} << ""
                                   << ""
                                   << "";
        // Options may come before, between or after the two files, and --win-points may be
        // repeated, its seasons adding up. A range takes in both ends: 1994-1996=3 sets three
        // seasons.
        QTest::newRow("options anywhere")
            << QStringList{"--win-points", "1994-1996=3", "a.csv",        "--tables",
                           "t.csv",        "b.mdb",       "--win-points", "2000=2"}
            << ""
            << "t.csv"
            << "1994=3 1995=3 1996=3 2000=2";
        // A range skips seasons the league lacks, so only 1936 and 1940 remain. Such a season
        // asked for alone is refused, as 1938 is below.
        QTest::newRow("range across the war")
            << QStringList{"a.csv", "b.mdb", "--win-points", "1936-1940=1"} << ""
            << ""
            << "1936=1 1940=1";
        QTest::newRow("one file") << QStringList{"a.csv"} << "results espera"
                                  << ""
                                  << "";
        QTest::newRow("no season") << QStringList{"a.csv", "b.mdb", "--win-points", "3"}
                                   << "--win-points espera temporada=puntos"
                                   << ""
                                   << "";
        QTest::newRow("season the league lacks")
            << QStringList{"a.csv", "b.mdb", "--win-points", "1938=3"} << "1938 no son"
            << ""
            << "";
        QTest::newRow("no points")
            << QStringList{"a.csv", "b.mdb", "--win-points", "1990=0"} << "de 1 a 9 puntos, no 0"
            << ""
            << "";
        QTest::newRow("option without value")
            << QStringList{"a.csv", "b.mdb", "--tables"} << "a --tables le falta"
            << ""
            << "";
        QTest::newRow("unknown option")
            << QStringList{"a.csv", "b.mdb", "--points"} << "opción desconocida «--points»"
            << ""
            << "";
    }
    void requestWords() {
        QFETCH(QStringList, words);
        QFETCH(QString, problem);
        QFETCH(QString, tables);
        QFETCH(QString, pointsPerWin);
        ResultsRequest request;
        const QString found = parseResultsRequest(words, request);
        // An expected problem may stand anywhere in the message; without one, the message must be
        // empty.
        QVERIFY2(problem.isEmpty() ? found.isEmpty()
                                   : found.startsWith(problem) || found.contains(problem),
                 qPrintable(found));
        if (!problem.isEmpty())
            return;
        QCOMPARE(request.matchesPath, QString("a.csv"));
        QCOMPARE(request.outputPath, QString("b.mdb"));
        QCOMPARE(request.finalTablesPath, tables);
        QStringList points;
        for (auto it = request.pointsPerWin.cbegin(); it != request.pointsPerWin.cend(); ++it)
            points.append(it.key() + '=' + QString::number(it.value()));
        QCOMPARE(points.join(' '), pointsPerWin);
    }
};

// No GUI application is created, so the tests run without a display.
QTEST_GUILESS_MAIN(ResultsImportTest)
#include "ResultsImportTest.moc"
