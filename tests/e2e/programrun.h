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

/// Runs `script` with /bin/sh in `directory`, the built program as its "$0": for
/// arguments that only a shell can give as bytes (names that are not UTF-8).
ProgramRun runProgramInShell(const QString &script, const QString &directory);
