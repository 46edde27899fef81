// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LeagueOpening.h"
#include "tests/support/DamageCorpus.h"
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
#include <cstdio>
#include <limits>
#include <optional>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

// Damaged league files end in a message naming the file, through the path start-up takes,
// never in a crash or a hang (either would end or stall this test, as it would the program).
// PELOTRIX_DAMAGED_FILES sets how many files of the corpus are tried ("all" for every one);
// PELOTRIX_DAMAGE_SEED chooses another corpus.
class DamagedFilesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void theSoundFileOpens();
    void everyDamagedFileEndsInAMessage();
    void theProgramEndsWithAMessage_data();
    void theProgramEndsWithAMessage();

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

// The damaged file being read: a sanitizer report ends the process, after naming it.
QString currentDamage;

#if defined(__SANITIZE_ADDRESS__)
void nameTheDamage() {
    std::fprintf(stderr, "while reading the damaged file %s\n", qPrintable(currentDamage));
}
#endif

// What one damaged file came to.
struct Outcome {
    QString error;
    qint64 milliseconds = 0;
};

Outcome readAsStartupDoes(const DamageCorpus::Damage& damage, const QString& path) {
    Outcome outcome;
    currentDamage = damage.name;
    QElapsedTimer clock;
    clock.start();
    const auto read = [&path] {
        return openLeagueDatabase(path).error;
    };
    // Permission bits stop no root: that file is read by a user they do stop.
    outcome.error =
        damage.kind == DamageCorpus::Kind::Unreadable ? asUnprivilegedUser(read) : read();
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
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(nameTheDamage);
#endif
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
    qint64 slowest = 0;
    QString slowestName;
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
        if (outcome.milliseconds > slowest) {
            slowest = outcome.milliseconds;
            slowestName = damage.name;
        }
        if (!outcome.error.isEmpty() && !outcome.error.contains(path))
            faults.append(damage.name + QStringLiteral(": the message does not name the file: ") +
                          outcome.error);
        // A flip in a name or in bytes no reader looks at leaves a sound database.
        else if (outcome.error.isEmpty() && isJetDamage(damage))
            ++harmless;
        else if (outcome.error.isEmpty())
            faults.append(damage.name + QStringLiteral(": read without complaint"));
        else
            ++messages;
    }
    qInfo("damaged files tried: %d, messages: %d, still sound: %d, slowest: %lld ms (%s), "
          "in all: %.1f s",
          static_cast<int>(damages.size()), messages, harmless, slowest, qPrintable(slowestName),
          clock.elapsed() / 1000.0);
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
}

QTEST_MAIN(DamagedFilesTest)
#include "DamagedFilesTest.moc"
