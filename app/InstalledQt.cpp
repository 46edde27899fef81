// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InstalledQt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace InstalledQt {

void useOnlyInstalledPlugins() {
    // Making the application adds the program's folder (and QT_PLUGIN_PATH's) to the plugin
    // paths, but leaves out those that were known before and taken out. So they are made known
    // here, through QT_PLUGIN_PATH, and taken out.
    const QByteArray before = qgetenv("QT_PLUGIN_PATH");
    QByteArray known =
        QFile::encodeName(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
    if (!before.isEmpty())
        known += QFile::encodeName(QString(QDir::listSeparator())) + before;
    qputenv("QT_PLUGIN_PATH", known);
    QCoreApplication::libraryPaths();
    if (before.isEmpty())
        qunsetenv("QT_PLUGIN_PATH");
    else
        qputenv("QT_PLUGIN_PATH", before);
    // The program carries a qt.conf of Qt's installed paths, which Qt reads before any other.
    QCoreApplication::setLibraryPaths({QLibraryInfo::path(QLibraryInfo::PluginsPath)});
}

bool loadSpanishTexts() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_es"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace InstalledQt
