// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QWidget;

// The file dialog goes through here, so tests can preset the chosen file.
namespace FileDialog {

// The file the user chose to save to, or empty when cancelled. The dialog does not ask about
// replacing an existing file; the caller does.
QString saveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                     const QString& filter);

// Replaces the dialog (a test's preset choice); an empty function restores it.
void setSaveHandler(
    std::function<QString(const QString& caption, const QString& suggested)> handler);

} // namespace FileDialog
