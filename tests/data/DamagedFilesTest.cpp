#include "data/IsolatedReader.h"
#include "tests/support/DamageCorpus.h"
#include "tests/support/SanitizerReport.h"
#include "tests/support/StderrCapture.h"
#include "tests/support/Unprivileged.h"
#include "tools/pelotrix-db/DemoFolder.h"
#include "tools/pelotrix-db/DemoLeague.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <limits>
#include <optional>

Q_DECLARE_METATYPE(SanitizerReport)

// Damaged league files end in a message naming the file, through the path start-up takes,
// never in a crash or a hang. PELOTRIX_DAMAGED_FILES sets how many files of the corpus are
// tried ("all" for every one); PELOTRIX_DAMAGE_SEED chooses another corpus.
class DamagedFilesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void theSoundFileOpens();
    void everyDamagedFileEndsInAMessage();
    void theProgramEndsWithAMessage_data();
    void theProgramEndsWithAMessage();
    void sanitizerReportsAreToldApart_data();
    void sanitizerReportsAreToldApart();
    void aSanitizerReportInTheChildIsSeen();

private:
    // A folder of its own for one damaged file, reachable by the unprivileged user.
    QString folderFor(const DamageCorpus::Damage& damage) const;

    QTemporaryDir m_dir;
    QString m_demo;
    std::optional<DamageCorpus> m_corpus;
};

namespace {

constexpr quint32 defaultSeed = 20240917;
// Under the sanitizers a file takes four times as long to read.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
constexpr int defaultSample = 40;
#else
constexpr bool sanitized = false;
constexpr int defaultSample = 150;
#endif

quint32 corpusSeed() {
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("PELOTRIX_DAMAGE_SEED").toUInt(&ok);
    return ok ? seed : defaultSeed;
}

int sampleSize() {
    const QString wanted = qEnvironmentVariable("PELOTRIX_DAMAGED_FILES");
    if (wanted == QLatin1String("all"))
        return std::numeric_limits<int>::max();
    bool ok = false;
    const int count = wanted.toInt(&ok);
    return ok && count > 0 ? count : defaultSample;
}

// What one damaged file came to.
struct Outcome {
    QString error;
    SanitizerReport report = SanitizerReport::None;
    QString log;
    qint64 milliseconds = 0;
};

Outcome readAsStartupDoes(const DamageCorpus::Damage& damage, const QString& path) {
    Outcome outcome;
    QElapsedTimer clock;
    clock.start();
    StderrCapture capture;
    const auto read = [&path] {
        return openLeagueDatabase(path).error;
    };
    // Permission bits stop no root: that file is read by a user they do stop.
    outcome.error =
        damage.kind == DamageCorpus::Kind::Unreadable ? asUnprivilegedUser(read) : read();
    outcome.log = capture.finish();
    outcome.report = sanitizerReport(outcome.log);
    outcome.milliseconds = clock.elapsed();
    return outcome;
}

// Bytes changed inside a file that stays a Jet database of the right size.
bool isJetDamage(const DamageCorpus::Damage& damage) {
    return damage.kind == DamageCorpus::Kind::BitFlips ||
           damage.kind == DamageCorpus::Kind::RandomBytes;
}

void removeDamaged(const QString& folder) {
    QFile::setPermissions(folder + QStringLiteral("/futbol.mdb"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QDir(folder).removeRecursively();
}

} // namespace

void DamagedFilesTest::initTestCase() {
    QVERIFY(m_dir.isValid());
    // The unprivileged reader must reach the files.
    QVERIFY(QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                                    QFileDevice::ExeOther));
    const QString demoFolder = m_dir.filePath(QStringLiteral("demo"));
    QVERIFY(QDir().mkdir(demoFolder));
    const QString written = writeDemoFolder(demoFolder);
    QVERIFY2(written.isEmpty(), qPrintable(written));
    m_demo = demoFolder + QStringLiteral("/futbol.mdb");
    QFile sound(m_demo);
    QVERIFY(sound.open(QIODevice::ReadOnly));
    m_corpus.emplace(sound.readAll(), DemoLeague().tables(), corpusSeed());
    QVERIFY(m_corpus->damages().size() >= 2000);
}

QString DamagedFilesTest::folderFor(const DamageCorpus::Damage& damage) const {
    const QString folder = m_dir.filePath(damage.name);
    QDir().mkdir(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                      QFileDevice::ExeOther);
    return folder;
}

// Otherwise every damaged file would end in a message for a reason of its own.
void DamagedFilesTest::theSoundFileOpens() {
    const ReadResult read = openLeagueDatabase(m_demo);
    QVERIFY2(read.ok(), qPrintable(read.error));
}

void DamagedFilesTest::everyDamagedFileEndsInAMessage() {
    const std::vector<DamageCorpus::Damage> damages = m_corpus->sample(sampleSize());
    int messages = 0;
    int harmless = 0;
    int crashes = 0;
    int hangs = 0;
    int caughtInLibmdb = 0;
    qint64 slowest = 0;
    QStringList faults;
    QElapsedTimer clock;
    clock.start();
    for (const DamageCorpus::Damage& damage : damages) {
        const QString folder = folderFor(damage);
        const QString path = folder + QStringLiteral("/futbol.mdb");
        const QString written = m_corpus->write(damage, path);
        QVERIFY2(written.isEmpty(), qPrintable(written));
        const Outcome outcome = readAsStartupDoes(damage, path);
        removeDamaged(folder);
        slowest = std::max(slowest, outcome.milliseconds);
        if (outcome.report == SanitizerReport::InOurCode)
            faults.append(damage.name + QStringLiteral(": sanitizer report\n") + outcome.log);
        else if (!outcome.error.isEmpty() && !outcome.error.contains(path))
            faults.append(damage.name + QStringLiteral(": the message does not name the file: ") +
                          outcome.error);
        // A flip in a name or in bytes no reader looks at leaves a sound database.
        else if (outcome.error.isEmpty() && isJetDamage(damage))
            ++harmless;
        else if (outcome.error.isEmpty())
            faults.append(damage.name + QStringLiteral(": read without complaint"));
        if (outcome.report == SanitizerReport::InLibmdb)
            ++caughtInLibmdb;
        if (outcome.error.contains(QLatin1String("no terminó a tiempo")))
            ++hangs;
        else if (outcome.error.contains(QLatin1String("su lectura falló")))
            ++crashes;
        else if (!outcome.error.isEmpty())
            ++messages;
    }
    qInfo("damaged files tried: %d, messages: %d, still sound: %d, crashes contained: %d "
          "(sanitizer reports inside libmdb: %d), hangs contained: %d, slowest: %lld ms, "
          "in all: %lld s",
          static_cast<int>(damages.size()), messages, harmless, crashes, caughtInLibmdb, hangs,
          slowest, clock.elapsed() / 1000);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 10).join(QLatin1Char('\n'))));
}

void DamagedFilesTest::theProgramEndsWithAMessage_data() {
    QTest::addColumn<QString>("family");
    QStringList families = {QStringLiteral("empty"), QStringLiteral("cut-inside-page"),
                            QStringLiteral("flip-header"), QStringLiteral("random-catalog-data"),
                            QStringLiteral("missing-table")};
    if (!sanitized)
        families << QStringLiteral("directory") << QStringLiteral("cut-at-page")
                 << QStringLiteral("random-header") << QStringLiteral("flip-catalog-definition")
                 << QStringLiteral("flip-table-definitions") << QStringLiteral("random-data")
                 << QStringLiteral("missing-field") << QStringLiteral("text-for-number");
    for (const QString& family : families)
        QTest::newRow(qPrintable(family)) << family;
}

// The real program, copied beside a damaged file of the family (the first that start-up
// refuses), says why and ends with status 1 without showing its window.
void DamagedFilesTest::theProgramEndsWithAMessage() {
    QFETCH(QString, family);
    QString folder;
    QString path;
    for (const DamageCorpus::Damage& damage : m_corpus->damages()) {
        if (!damage.name.startsWith(family))
            continue;
        folder = folderFor(damage);
        path = folder + QStringLiteral("/futbol.mdb");
        const QString written = m_corpus->write(damage, path);
        QVERIFY2(written.isEmpty(), qPrintable(written));
        if (!openLeagueDatabase(path).ok())
            break;
        removeDamaged(folder);
        folder.clear();
    }
    QVERIFY2(!folder.isEmpty(), "every damage of the family left a sound database");
    const QString program = folder + QStringLiteral("/pelotrix");
    QVERIFY(QFile::copy(qEnvironmentVariable("PELOTRIX_BIN_DIR") + QStringLiteral("/pelotrix"),
                        program));

    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    run.setProcessEnvironment(environment);
    run.start(program, {});
    const bool finished = run.waitForFinished(60000);
    if (!finished)
        run.kill();
    const QString log = QString::fromUtf8(run.readAllStandardError());
    removeDamaged(folder);
    QVERIFY(finished);
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 1);
    QVERIFY2(log.contains(QStringLiteral("pelotrix: ")) && log.contains(path), qPrintable(log));
    QVERIFY2(sanitizerReport(log) != SanitizerReport::InOurCode, qPrintable(log));
}

void DamagedFilesTest::sanitizerReportsAreToldApart_data() {
    QTest::addColumn<QString>("log");
    QTest::addColumn<SanitizerReport>("expected");
    QTest::newRow("quiet") << QStringLiteral("Unknown Jet version.\n") << SanitizerReport::None;
    QTest::newRow("fault in libmdb")
        << QStringLiteral("==9==ERROR: AddressSanitizer: SEGV on unknown address\n"
                          "    #0 0x7f in mdb_map_find_next (/lib/libmdb.so.3+0x1b3c)\n"
                          "    #1 0x55 in JetFileReader::readTable data/JetFileReader.cpp:9\n")
        << SanitizerReport::InLibmdb;
    QTest::newRow("intercepted call of libmdb")
        << QStringLiteral("==9==ERROR: AddressSanitizer: heap-buffer-overflow\n"
                          "    #0 0x7f in __interceptor_memcpy\n"
                          "    #1 0x7f in mdb_read_row (/lib/libmdb.so.3+0x9)\n")
        << SanitizerReport::InLibmdb;
    QTest::newRow("fault of ours")
        << QStringLiteral("==9==ERROR: AddressSanitizer: heap-use-after-free\n"
                          "    #0 0x55 in Table::at data/Table.h:30\n"
                          "    #1 0x55 in readLeagueFile data/LeagueReader.cpp:20\n"
                          "    #2 0x55 in mdb_fetch_row (/lib/libmdb.so.3+0x9)\n")
        << SanitizerReport::InOurCode;
    QTest::newRow("undefined behaviour")
        << QStringLiteral("data/JetFileReader.cpp:80:5: runtime error: signed integer overflow\n")
        << SanitizerReport::InOurCode;
}

void DamagedFilesTest::sanitizerReportsAreToldApart() {
    QFETCH(QString, log);
    QFETCH(SanitizerReport, expected);
    QCOMPARE(sanitizerReport(log), expected);
}

// In the sanitizer build, a fault of ours inside the reading child is printed and found; the
// child's exit turns it into "damaged" as well.
void DamagedFilesTest::aSanitizerReportInTheChildIsSeen() {
#if defined(__SANITIZE_ADDRESS__)
    StderrCapture capture;
    const ReadResult read = readIsolated(
        m_demo,
        []() -> ReadResult {
            std::vector<char> bytes(8);
            volatile char* past = bytes.data();
            past[8] = 1;
            return {};
        },
        10000);
    const QString log = capture.finish();
    QVERIFY(!read.ok());
    QVERIFY2(read.error.contains(QStringLiteral("dañada")), qPrintable(read.error));
    QCOMPARE(sanitizerReport(log), SanitizerReport::InOurCode);
#else
    QSKIP("needs the AddressSanitizer build");
#endif
}

QTEST_MAIN(DamagedFilesTest)
#include "DamagedFilesTest.moc"
