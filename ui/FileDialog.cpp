// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FileDialog.h"

#include <QFileDialog>
#include <QGuiApplication>

namespace {

// Asks for a file to save to in one of three ways, tried in order: the handler held here, an
// immediate empty answer on the offscreen platform, or Qt's own dialog. One handler serves the
// whole program and stays until setSaveHandler replaces it.
std::function<QString(const QString&, const QString&)>& saveHandler() {
    static std::function<QString(const QString&, const QString&)> current;
    return current;
}

} // namespace

namespace FileDialog {

QString saveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                     const QString& filter) {
    // Comes before the platform check, so a preset answer works offscreen too.
    if (saveHandler())
        return saveHandler()(caption, suggested);
    // Nobody can answer a dialog on the offscreen platform.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return QString();
    return QFileDialog::getSaveFileName(parent, caption, suggested, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

void setSaveHandler(std::function<QString(const QString&, const QString&)> handler) {
    saveHandler() = std::move(handler);
}

} // namespace FileDialog
