#include "tools/pelotrix-db/DemoFolder.h"
#include "tools/pelotrix-db/LeagueCsvImport.h"

#include <QGuiApplication>
#include <QTextStream>

namespace {

constexpr int maxProblemsShown = 200;

const char* const usage = R"(Uso:
  pelotrix-db build <carpeta-csv> <salida.mdb>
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

demo   Genera la liga de ejemplo (1929 a 2003, clubes y jugadores inventados) en
       <carpeta>/futbol.mdb con los escudos y las fotos al lado. Siempre los mismos bytes.
       --scale N multiplica las filas de goles y de plantillas por N (pruebas de carga).
)";

// Keeps one line on the terminal up to date while a large build runs.
class ProgressLine {
public:
    explicit ProgressLine(QTextStream& err)
        : m_err(err) {}
    ~ProgressLine() {
        if (m_shown)
            m_err << Qt::endl;
    }
    void show(const QString& message) {
        m_err << '\r' << message.leftJustified(m_width) << Qt::flush;
        m_width = std::max(m_width, static_cast<int>(message.size()));
        m_shown = true;
    }

private:
    QTextStream& m_err;
    int m_width = 0;
    bool m_shown = false;
};

int build(const QString& folder, const QString& output, QTextStream& err) {
    LeagueCsvImport import(folder);
    bool ok = false;
    {
        ProgressLine progress(err);
        import.setProgress([&](const QString& message) { progress.show(message);
    });
    ok = import.build(output);
}
const QStringList& problems = import.problems();
for (int i = 0; i < problems.size() && i < maxProblemsShown; ++i)
    err << problems[i] << Qt::endl;
if (problems.size() > maxProblemsShown)
    err << QStringLiteral("... y %1 problemas más").arg(problems.size() - maxProblemsShown)
        << Qt::endl;
if (!ok)
    err << QStringLiteral("No se ha escrito %1.").arg(output) << Qt::endl;
return ok ? 0 : 1;
} // namespace

int demo(const QStringList& args, QTextStream& err) {
    int scale = 1;
    if (args.size() == 4 && args[2] == QLatin1String("--scale")) {
        bool ok = false;
        scale = args[3].toInt(&ok);
        if (!ok || scale < 1) {
            err << QStringLiteral("--scale espera un número entero de 1 en adelante") << Qt::endl;
            return 2;
        }
    } else if (args.size() != 2) {
        err << usage;
        return 2;
    }
    const QString error = writeDemoFolder(args[1], scale);
    if (!error.isEmpty()) {
        err << error << Qt::endl;
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // The pictures are drawn off screen, so the tool runs where there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = app.arguments();
    args.removeFirst();

    if (args.size() == 1 &&
        (args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h"))) {
        out << usage;
        return 0;
    }
    if (args.size() == 3 && args[0] == QLatin1String("build"))
        return build(args[1], args[2], err);
    if (!args.isEmpty() && args[0] == QLatin1String("demo"))
        return demo(args, err);
    err << usage;
    return 2;
}
