// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt's own files (plugins, translations) come only from where Qt is installed. The program's
// folder is where users drop a league and its pictures, so neither a plugin folder nor a
// qt.conf found there may decide what the program loads.
namespace InstalledQt {

// Before the QApplication is made: plugins only from Qt's installed plugin folder, whatever
// a plugin folder or a qt.conf beside the program (or QT_PLUGIN_PATH) says. The program's own
// qt.conf resource names Qt's installed paths.
void useOnlyInstalledPlugins();

// Qt's own texts (dialog buttons, a text box's menu) in Spanish; false when Qt's Spanish
// translation is not installed, and the texts stay English.
bool loadSpanishTexts();

} // namespace InstalledQt
