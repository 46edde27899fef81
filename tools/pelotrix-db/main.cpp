// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pelotrix-db/DemoFolder.h"
#include "tools/pelotrix-db/LeagueCsvImport.h"
#include "tools/pelotrix-db/ResultsImport.h"

#include <QGuiApplication>
#include <QTextStream>
#include <memory>

namespace {

// Runs the command line of the tool: main() picks the command and hands over to build(), results()
// or demo(), whose result is the exit status. That is 0 for success, 1 when the work failed and 2
// when the words could not be understood. Problems, warnings and progress go to the error stream,
// so standard output carries only the help asked for and the summary of results.
constexpr int maxProblemsShown = 200;

// This raw string ends at the first closing parenthesis followed directly by a double quote, so
// the help text must not have those two characters together.
const char* const usage = R"(Uso:
  pelotrix-db build <carpeta-csv> <salida.mdb>
  pelotrix-db results <partidos.csv> <salida.mdb> [--tables <tablas.csv>]
                      [--win-points <temporada>=<puntos>]...
  pelotrix-db demo <carpeta> [--scale N]
  pelotrix-db --help

build  Convierte seis ficheros CSV de la carpeta en una base de datos futbol.mdb (Jet4).
       Los ficheros, uno por tabla, son:
         equipos.csv   clave, nombre, completo, estadio
         partidos.csv  partido, casa, fuera
         temporad.csv  temporada, equipo, puesto, puntos, gf, gc, Incidencia
         jugador.csv   temp, jorn, equipo, nombre, gol
         jugadore.csv  nombre, anos, equipo
         tempotot.csv  puesto, equipo, puntos, gf, gc, temporadas
       Texto UTF-8; la primera fila nombra los campos (en cualquier orden, sin distinguir
       mayúsculas); campos separados por comas; un campo con comas, comillas o saltos de
       línea va entre comillas dobles, con las comillas de dentro dobladas ("").
       Una celda vacía es Null; "" es el texto vacío. Pueden ser Null: completo, estadio,
       puesto, Incidencia, anos y el equipo de jugadore.
       Temporadas: "1929" a "1936" y "1940" a "2003". Jornadas de dos cifras ("05").
       partido: temporada, jornada y las claves de tres caracteres del local y del
       visitante, con ceros o blancos delante ("198705  7 12" o "198705007012").
       clave: de 0 a 999. Los equipos de partidos y jugador van por su clave; los de
       temporad, jugadore y tempotot por su nombre, tal como en equipos.csv.
       Se comprueba cada fila; cada problema sale como fichero:línea: motivo y, si hay
       alguno, no se escribe nada y el programa termina con error.

results
       Deriva la base de datos entera de una lista de partidos de primera división, uno
       por fila: los equipos (claves por orden de nombre), los partidos, la clasificación
       final de cada temporada, con "C" para el campeón y "D" para quien no está en la
       temporada siguiente de la lista, y la clasificación histórica. Goles y plantillas
       quedan vacíos. Se leen dos formatos, por los nombres de la cabecera:
         Date (año-mes-día), Season (año en que empieza), home, visitor, hgoal, vgoal y,
         si están, tier (la división: se toma la 1) y round (la jornada);
         Div, Date (día/mes/año; año de dos cifras: 28 a 99 son 1928 a 1999, 00 a 27
         son 2000 a 2027), HomeTeam, AwayTeam, FTHG, FTAG; la temporada va de julio a
         junio y se toma la división de número más bajo (SP1 antes que SP2).
       Las demás columnas no se leen. Una temporada se llama por el año en que acaba:
       1928-29 es "1929". Las que el programa no ofrece (fuera de 1929 a 1936 y 1940 a
       2003) se dejan fuera con un aviso. Sin número de jornada, las jornadas salen del
       orden de las fechas: cada partido va a la primera jornada en que no juega ninguno
       de sus dos equipos. Goles de 0 a 99. Los puntos por victoria son 2 hasta 1995 y
       3 desde 1996; a igualdad de puntos decide la tabla de los partidos entre los
       empatados (puntos y diferencia de goles), luego la diferencia de goles, los goles
       a favor y el nombre. Si a un equipo le faltan partidos, un aviso.
       --tables <tablas.csv>  clasificaciones oficiales que sustituyen a las calculadas
              en sus temporadas (puntos descontados, partidos anulados): temporada,
              equipo, puesto, puntos, gf, gc e Incidencia si se quiere.
       --win-points 1995=3 (o 1980-1995=3)  puntos por victoria de esas temporadas.

demo   Genera la liga de ejemplo (1929 a 2003, clubes y jugadores inventados) en
       <carpeta>/futbol.mdb con los escudos y las fotos al lado. Siempre los mismos bytes.
       --scale N multiplica las filas de goles y de plantillas por N (pruebas de carga).
)";

// Keeps one line on the terminal up to date while a large build runs.
class ProgressLine {
public:
    explicit ProgressLine(QTextStream& err)
        : m_err(err) {}
    // Ends the line, so that whatever is printed next starts on its own. If no message was shown,
    // there is nothing to end.
    ~ProgressLine() {
        if (m_shown)
            m_err << Qt::endl;
    }
    void show(const QString& message) {
        // The carriage return goes back to the start of the line, and the padding covers what is
        // left of a longer message. After one of 30 characters, one of 12 is followed by 18
        // blanks.
        m_err << '\r' << message.leftJustified(m_width) << Qt::flush;
        m_width = std::max(m_width, static_cast<int>(message.size()));
        m_shown = true;
    }

private:
    QTextStream& m_err;
    int m_width = 0;
    bool m_shown = false;
};

// Stops at the limit and gives the number left over: of 203 problems it prints 200 and then "... y
// 3 problemas más".
void printProblems(const QStringList& problems, QTextStream& err) {
    for (int i = 0; i < problems.size() && i < maxProblemsShown; ++i)
        err << problems[i] << Qt::endl;
    if (problems.size() > maxProblemsShown)
        err << QStringLiteral("... y %1 problemas más").arg(problems.size() - maxProblemsShown)
            << Qt::endl;
}

int build(const QString& folder, const QString& output, QTextStream& err) {
    LeagueCsvImport import(folder);
    bool ok = false;
    {
        // The callback keeps a reference to this object, so the import has to run inside the same
        // block. The block closes before the problems are printed, which ends the progress line
        // first.
        ProgressLine progress(err);
        import.setProgress([&](const QString& message) { progress.show(message);
    });
    ok = import.build(output);
}
printProblems(import.problems(), err);
if (!ok)
    err << QStringLiteral("No se ha escrito %1.").arg(output) << Qt::endl;
return ok ? 0 : 1;
} // namespace

int results(const QStringList& words, QTextStream& out, QTextStream& err) {
    ResultsRequest request;
    // Bad words are answered with the reason and the help before any file is opened.
    if (const QString problem = parseResultsRequest(words, request); !problem.isEmpty()) {
        err << problem << Qt::endl << usage;
        return 2;
    }
    ResultsImport import(request);
    bool ok = false;
    {
        // As in build(), the block must hold the whole import and close before the warnings are
        // printed.
        ProgressLine progress(err);
        import.setProgress([&](const QString& message) { progress.show(message);
    });
    ok = import.build();
}
// Warnings are shown whether or not the database was written, and without the limit that problems
// have.
for (const QString& warning : import.warnings())
    err << warning << Qt::endl;
printProblems(import.problems(), err);
if (!ok) {
    err << QStringLiteral("No se ha escrito %1.").arg(request.outputPath) << Qt::endl;
    return 1;
}
out << import.summary() << Qt::endl;
return 0;
}

// Here args still begins with "demo", so two words mean just a folder and four mean a folder with
// --scale and its value. results() gets its words without the command.
int demo(const QStringList& args, QTextStream& err) {
    int scale = 1;
    if (args.size() == 4 && args[2] == QLatin1String("--scale")) {
        bool ok = false;
        scale = args[3].toInt(&ok);
        // ok is false for text that is not a number and for one too large for an int; zero and
        // negative numbers are turned down by the second test.
        if (!ok || scale < 1) {
            err << QStringLiteral("--scale espera un número entero de 1 en adelante") << Qt::endl;
            return 2;
        }
    } else if (args.size() != 2) {
        err << usage;
        return 2;
    }
    // An empty text means that the folder was written.
    const QString error = writeDemoFolder(args[1], scale);
    if (!error.isEmpty()) {
        err << error << Qt::endl;
        return 1;
    }
    return 0;
}

// Only the demo draws pictures, which needs the GUI library; the rest is plain work on files.
std::unique_ptr<QCoreApplication> application(int& argc, char* argv[]) {
    // Looks at argv itself because QCoreApplication::arguments() needs the application object that
    // is about to be made. argc is passed by reference since Qt keeps a reference to it for as
    // long as that object lives.
    if (argc < 2 || qstrcmp(argv[1], "demo") != 0)
        return std::make_unique<QCoreApplication>(argc, argv);
    // The pictures are drawn off screen, so the tool runs where there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int main(int argc, char* argv[]) {
    // The tool says what it means on its own streams; Qt's own notes (such as a terminal
    // without a desktop session having no XDG_RUNTIME_DIR) are not for its user.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        // Debug, info and warning messages from Qt are dropped; only critical and fatal ones are
        // printed.
        if (type == QtCriticalMsg || type == QtFatalMsg)
            QTextStream(stderr) << text << Qt::endl;
    });
    // Made before the arguments are read, as Qt takes them from this object, and kept until main()
    // returns.
    const std::unique_ptr<QCoreApplication> app = application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = QCoreApplication::arguments();
    // Drops the program name, so that args[0] is the command.
    args.removeFirst();

    if (args.size() == 1 &&
        (args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h"))) {
        out << usage;
        return 0;
    }
    if (args.size() == 3 && args[0] == QLatin1String("build"))
        return build(args[1], args[2], err);
    // Any number of words goes to results(), which can then say what is wrong with them. A build
    // with the wrong number of words just gets the help at the end.
    if (!args.isEmpty() && args[0] == QLatin1String("results"))
        return results(args.mid(1), out, err);
    if (!args.isEmpty() && args[0] == QLatin1String("demo"))
        return demo(args, err);
    err << usage;
    return 2;
}
