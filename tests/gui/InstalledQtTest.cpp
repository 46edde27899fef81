// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InstalledQt.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Qt's own parts as the program uses them: Spanish texts, and plugins only from where Qt is
// installed.
class InstalledQtTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void qtTextsAreSpanish();
    void pluginsBesideTheProgramAreNeverLoaded();
};

namespace {

QString withoutMnemonic(QString text) {
    return text.remove(u'&').section(u'\t', 0, 0);
}

} // namespace

void InstalledQtTest::qtTextsAreSpanish() {
    QVERIFY(InstalledQt::loadSpanishTexts());
    QMessageBox box(QMessageBox::Critical, QStringLiteral("El Pelotrix"), QStringLiteral("x"),
                    QMessageBox::Ok);
    QCOMPARE(withoutMnemonic(box.button(QMessageBox::Ok)->text()), QStringLiteral("Aceptar"));

    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts.append(withoutMnemonic(action->text()));
    for (const char* text : {"Deshacer", "Copiar", "Pegar"})
        QVERIFY2(texts.contains(QString::fromUtf8(text)), qPrintable(texts.join(u", ")));
}

// A copy of the program in a folder that also holds a plugin folder with a bogus platform
// plugin and a qt.conf that points Qt's plugins at another such folder. Qt says where it
// looks (QT_DEBUG_PLUGINS): never in the program's folder.
void InstalledQtTest::pluginsBesideTheProgramAreNeverLoaded() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir folder(dir.path());
    for (const char* plugins : {"platforms", "planted/platforms", "imageformats"}) {
        QVERIFY(folder.mkpath(QString::fromLatin1(plugins)));
        for (const char* file : {"libqoffscreen.so", "libqjpeg.so"}) {
            QFile bogus(folder.filePath(QStringLiteral("%1/%2").arg(plugins, file)));
            QVERIFY(bogus.open(QIODevice::WriteOnly));
            bogus.write("not a plugin");
        }
    }
    QFile conf(folder.filePath(QStringLiteral("qt.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("[Paths]\nPrefix=" + dir.path().toUtf8() + "\nPlugins=planted\n");
    conf.close();
    const QString program = folder.filePath(QStringLiteral("pelotrix"));
    QVERIFY(QFile::copy(qEnvironmentVariable("PELOTRIX_BIN_DIR") + QStringLiteral("/pelotrix"),
                        program));

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1"));
    environment.remove(QStringLiteral("QT_PLUGIN_PATH"));
    process.setProcessEnvironment(environment);
    process.start(program, {});
    QVERIFY(process.waitForFinished(60000));
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    // It started (the platform plugin loaded) and ended on the missing league.
    QVERIFY2(errors.contains(QStringLiteral("futbol.mdb")), qPrintable(errors));
    QVERIFY2(errors.contains(QStringLiteral("checking directory path")), qPrintable(errors));
    // Only the message about the league names the folder.
    for (const QString& line : errors.split(u'\n')) {
        if (line.contains(dir.path()))
            QVERIFY2(line.contains(QStringLiteral("futbol.mdb")), qPrintable(line));
    }
}

QTEST_MAIN(InstalledQtTest)
#include "InstalledQtTest.moc"
