// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/settingsstore.h"

#include <QStandardPaths>

QString settingsFileName()
{
    // AppConfigLocation already ends in the application's name, so the folder is ours alone.
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/abstractix.ini");
}

QSettings &settingsStore()
{
    // An INI file rather than the platform's native store (the Windows registry, macOS
    // property lists), so that the readme can name one file that deleting resets.
    static QSettings store(settingsFileName(), QSettings::IniFormat);
    return store;
}
