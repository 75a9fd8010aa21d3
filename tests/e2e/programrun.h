// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/// How a run of the built program ended.
struct ProgramRun
{
    int exitCode = -1; ///< -1 when it did not start or did not end normally
    QString output;
    QString errors;
};

/// Runs the built program with `arguments` in `directory` and waits for it to end.
ProgramRun runProgram(const QStringList &arguments, const QString &directory);
