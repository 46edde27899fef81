#include "app/FrmPelotrix.h"
#include "ui/MessageBox.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    FrmPelotrix window(QCoreApplication::applicationDirPath());
    if (!window.startupError().isEmpty()) {
        std::fprintf(stderr, "pelotrix: %s\n", qPrintable(window.startupError()));
        MessageBox::critical(QStringLiteral("El Pelotrix"), window.startupError());
        return 1;
    }
    window.showMaximized();
    return app.exec();
}
