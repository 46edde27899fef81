#include "app/FrmPelotrix.h"
#include "app/TerminationSignals.h"
#include "ui/CaptionFont.h"
#include "ui/MessageBox.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Ties the window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("pelotrix"));
    quitOnTerminationSignals();
    QApplication::setFont(captionFont());
    FrmPelotrix window(QCoreApplication::applicationDirPath());
    if (!window.startupError().isEmpty()) {
        std::fprintf(stderr, "pelotrix: %s\n", qPrintable(window.startupError()));
        MessageBox::critical(QStringLiteral("El Pelotrix"), window.startupError());
        return 1;
    }
    window.showMaximized();
    return app.exec();
}
