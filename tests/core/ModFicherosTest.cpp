// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ModFicheros.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Picture files are found as exactly the named file in the league's folder, else as the one
// file of that folder whose name differs only in case.
class ModFicherosTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt runs this once before the other slots, which all rely on m_folder and, for the lookups,
    // on the files made here.
    void initTestCase();
    void lookup_data();
    void lookup();
    void pathJoinsWithSlash();
    void foundFileIsTheOneOnDisk();
    void refusedNamesHaveNoPath();

private:
    // Creates a one-byte file under m_root. The folder must exist already, since opening a QFile
    // creates no directories. A failed QVERIFY marks the test as failed but returns from this
    // helper only, so the caller carries on.
    void touch(const QString& relativePath);

    // Removes the whole tree when the test object is destroyed, so no test has to delete its
    // files.
    QTemporaryDir m_root;
    // The folder handed to the lookups, one level below m_root; empty until initTestCase sets it.
    QString m_folder;
};

void ModFicherosTest::touch(const QString& relativePath) {
    QFile file(m_root.filePath(relativePath));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

void ModFicherosTest::initTestCase() {
    // The program's folder is a subfolder, so a file beside it stands for "outside".
    QVERIFY(QDir(m_root.path()).mkpath(QStringLiteral("prog/sub")));
    // This is a directory despite its extension, so a lookup that accepts any directory entry
    // would wrongly find "Carpeta".
    QVERIFY(QDir(m_root.path()).mkpath(QStringLiteral("prog/Carpeta.bmp")));
    m_folder = m_root.filePath(QStringLiteral("prog"));
    for (const char* name :
         {"prog/Barcelona.bmp", "prog/Nou Camp.jpg", "prog/Zarra.jpg", "prog/B*.bmp",
          "prog/Bar\\ca.bmp", "prog/..bmp", "prog/...bmp", "prog/sub/Betis.bmp", "Fuera.bmp",
          "prog/Real Sociedad.jpg", "prog/Real Madrid.BMP", "prog/Osasuna.bmp", "prog/OSASUNA.bmp",
          "prog/Celta.BMP", "prog/CELTA.bmp"})
        touch(QString::fromUtf8(name));
}

void ModFicherosTest::lookup_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("jpg");
    // The expected result is the length of the file name with its extension, or 0 if nothing is
    // found: Barcelona.bmp has 9 + 4 = 13 characters.
    QTest::addColumn<int>("found");

    QTest::newRow("crest present") << "Barcelona" << false << 13;
    QTest::newRow("photo present, blank inside") << "Nou Camp" << true << 12;
    QTest::newRow("other extension") << "Barcelona" << true << 0;
    QTest::newRow("missing") << "Sevilla" << false << 0;
    QTest::newRow("case differs: the one such file") << "barcelona" << false << 13;
    // The case rule covers the extension too: .bmp is asked for and Real Madrid.BMP is found, 11 +
    // 4 = 15.
    QTest::newRow("extension in capitals") << "Real Madrid" << false << 15;
    QTest::newRow("two files differ only in case: the exact one") << "Osasuna" << false << 11;
    // Osasuna.bmp and OSASUNA.bmp both fit apart from case and neither is exact, so the lookup
    // gives nothing rather than picking one.
    QTest::newRow("two files differ only in case: none") << "osasuna" << false << 0;
    // The base name is exact here, but the file is Celta.BMP, so it isn't an exact match for
    // Celta.bmp, and CELTA.bmp is a second candidate.
    QTest::newRow("two such files, neither exact") << "Celta" << false << 0;
    QTest::newRow("case differs, folder of that name") << "carpeta" << false << 0;
    QTest::newRow("case differs, in a subfolder") << "sub/betis" << false << 0;
    // Fuera.bmp does exist one level up, so 0 shows that the search stays in its folder and not
    // that the file is missing.
    QTest::newRow("case differs, outside the folder") << "../fuera" << false << 0;
    QTest::newRow("empty name, no .bmp") << "" << false << 0;
    QTest::newRow("prefix only") << "Barce" << false << 0;
    QTest::newRow("star is a plain character") << "B*" << false << 6;
    QTest::newRow("star matches nothing else") << "Bar*" << false << 0;
    QTest::newRow("question mark") << "Barcelon?" << false << 0;
    QTest::newRow("folder of that name") << "Carpeta" << false << 0;
    QTest::newRow("slash into a subfolder") << "sub/Betis" << false << 0;
    QTest::newRow("dot-dot out of the folder") << "../Fuera" << false << 0;
    QTest::newRow("backslash") << "Bar\\ca" << false << 0;
    QTest::newRow("dot") << "." << false << 0;
    QTest::newRow("dot-dot") << ".." << false << 0;
    // QChar() is the NUL character. The name is joined from pieces because a conversion from a
    // plain C string would stop at the NUL and drop the x.
    QTest::newRow("NUL inside") << QStringLiteral("Barcelona") + QChar() + QStringLiteral("x")
                                << false << 0;
}

void ModFicherosTest::lookup() {
    QFETCH(QString, name);
    QFETCH(bool, jpg);
    QFETCH(int, found);
    const int result =
        jpg ? ModFicheros::ExisteJpg(m_folder, name) : ModFicheros::ExisteBmp(m_folder, name);
    QCOMPARE(result, found);
}

void ModFicherosTest::pathJoinsWithSlash() {
    QCOMPARE(
        ModFicheros::picturePath(m_folder, QStringLiteral("Real Sociedad"), QStringLiteral(".jpg")),
        m_folder + QStringLiteral("/Real Sociedad.jpg"));
    // The empty name is the file that is only the extension; a folder of its own keeps that
    // file out of the other functions' cases.
    QVERIFY(QDir(m_root.path()).mkpath(QStringLiteral("only-extension")));
    const QString folder = m_root.filePath(QStringLiteral("only-extension"));
    // The path is asked for before the file is created, so picturePath must build it without
    // requiring that the file exists.
    QCOMPARE(ModFicheros::picturePath(folder, QString(), QStringLiteral(".bmp")),
             folder + QStringLiteral("/.bmp"));
    touch(QStringLiteral("only-extension/.bmp"));
    // The result 4 is the length of ".bmp" alone. An empty name is therefore not refused; in the
    // main folder it gives 0 because no such file is there.
    QCOMPARE(ModFicheros::ExisteBmp(folder, QString()), 4);
}

// Checks that findPicture returns the spelling on disk and not the one asked for, which matters
// when the path is opened on a case-sensitive file system. With two spellings present, the exact
// one wins.
void ModFicherosTest::foundFileIsTheOneOnDisk() {
    QCOMPARE(
        ModFicheros::findPicture(m_folder, QStringLiteral("real madrid"), QStringLiteral(".bmp")),
        m_folder + QStringLiteral("/Real Madrid.BMP"));
    QCOMPARE(ModFicheros::findPicture(m_folder, QStringLiteral("Osasuna"), QStringLiteral(".bmp")),
             m_folder + QStringLiteral("/Osasuna.bmp"));
}

// A refused name gives an empty path, which the caller can tell from a real one. The name is
// passed as the QVERIFY2 message because a plain loop has no row name to show which case failed.
void ModFicherosTest::refusedNamesHaveNoPath() {
    for (const char* name : {"a/b", "..", ".", "a\\b", "../Fuera"})
        QVERIFY2(
            ModFicheros::picturePath(m_folder, QString::fromLatin1(name), QStringLiteral(".bmp"))
                .isEmpty(),
            name);
}

QTEST_GUILESS_MAIN(ModFicherosTest)
#include "ModFicherosTest.moc"
