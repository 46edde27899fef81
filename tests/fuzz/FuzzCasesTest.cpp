// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LeagueReader.h"
#include "tests/fuzz/FuzzSeeds.h"
#include "tests/fuzz/ReadEveryWay.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// What the fuzzer starts from and every input it found a fault with, read every way the fuzz
// target reads them (in the sanitizer build too): each read ends with an answer. The league
// seeds read as leagues; the fault cases, kept in tests/fuzz/cases/, are damaged files.
class FuzzCasesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void endsInAnAnswer_data();
    void endsInAnAnswer();

private:
    QTemporaryDir m_seeds;
    QStringList m_leagueSeeds;
};

namespace {

enum class Kind { League, Sample, Fault };

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void FuzzCasesTest::initTestCase() {
    for (const JetVersion version : {JetVersion::Jet3, JetVersion::Jet4})
        m_leagueSeeds += writeFuzzSeeds(m_seeds.path(), version);
    QVERIFY(m_leagueSeeds.size() >= 5);
}

void FuzzCasesTest::endsInAnAnswer_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    for (const QString& path : m_leagueSeeds)
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path << int(Kind::League);
    const QString source = qEnvironmentVariable("PELOTRIX_SOURCE_DIR");
    const QDir samples(source + QStringLiteral("/tests/data/samples"));
    for (const QString& name : samples.entryList({QStringLiteral("*.mdb")}, QDir::Files))
        QTest::newRow(qPrintable(name)) << samples.filePath(name) << int(Kind::Sample);
    const QDir cases(source + QStringLiteral("/tests/fuzz/cases"));
    for (const QString& name : cases.entryList(QDir::Files))
        QTest::newRow(qPrintable(name)) << cases.filePath(name) << int(Kind::Fault);
}

void FuzzCasesTest::endsInAnAnswer() {
    QFETCH(QString, path);
    QFETCH(int, kind);
    const QByteArray bytes = bytesOf(path);
    readEveryWay(bytes);
    const ReadResult read = readLeagueFromMemory(bytes, path);
    switch (Kind(kind)) {
    case Kind::League:
        QVERIFY2(read.ok(), qPrintable(read.error));
        break;
    case Kind::Sample:
        QVERIFY2(read.error.contains(QStringLiteral("falta la tabla «equipos»")),
                 qPrintable(read.error));
        break;
    case Kind::Fault:
        QVERIFY2(read.ok() || read.error.contains(path), qPrintable(read.error));
        break;
    }
}

QTEST_GUILESS_MAIN(FuzzCasesTest)
#include "FuzzCasesTest.moc"
