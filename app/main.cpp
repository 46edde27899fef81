// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FrmPelotrix.h"
#include "app/InstalledQt.h"
#include "app/TerminationSignals.h"
#include "core/LeagueLocation.h"
#include "ui/CaptionFont.h"
#include "ui/MessageBox.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    endOnTerminationSignals();
    InstalledQt::useOnlyInstalledPlugins();
    QApplication app(argc, argv);
    InstalledQt::loadSpanishTexts();
    // Ties the window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("pelotrix"));
    QApplication::setFont(captionFont());
    // `pelotrix FILE` opens that league; without it, futbol.mdb beside the program.
    FrmPelotrix window(
        LeagueLocation::fromArguments(app.arguments(), QCoreApplication::applicationDirPath()));
    if (!window.startupError().isEmpty()) {
        std::fprintf(stderr, "pelotrix: %s\n", qPrintable(window.startupError()));
        MessageBox::critical(QStringLiteral("El Pelotrix"), window.startupError());
        return 1;
    }
    quitOnTerminationSignals();
    window.showMaximized();
    return app.exec();
}
