// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QString>

/// What the program remembers between runs (the folders of its file dialogs, the wizard's
/// size, the options of its menus) lives in this one store: an INI file named by
/// settingsFileName(), in the user's configuration folder. Deleting the file restores the
/// defaults. Keys are grouped by window ("wizard/size", "files/abstractFolder"). Tests run
/// with QStandardPaths' test mode, which moves the file out of the user's folder.
QSettings &settingsStore();

/// The store's file: on Linux ~/.config/abstractix/abstractix.ini, on Windows in the
/// local application data folder, on macOS in ~/Library/Preferences/abstractix.
QString settingsFileName();
