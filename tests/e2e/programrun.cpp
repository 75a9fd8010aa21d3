// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2e/programrun.h"

#include <QProcess>

namespace {

ProgramRun runExecutable(const QString &executable, const QStringList &arguments, const QString &directory)
{
    QProcess program;
    program.setWorkingDirectory(directory);
    program.start(executable, arguments);
    // A run under the sanitizers takes a few seconds; a hung one fails the test.
    if (!program.waitForFinished(120000))
        program.kill();
    ProgramRun result;
    result.output = QString::fromLocal8Bit(program.readAllStandardOutput());
    result.errors = QString::fromLocal8Bit(program.readAllStandardError());
    if (program.exitStatus() == QProcess::NormalExit && program.error() != QProcess::FailedToStart)
        result.exitCode = program.exitCode();
    return result;
}

} // namespace

ProgramRun runProgram(const QStringList &arguments, const QString &directory)
{
    return runExecutable(QStringLiteral(ABSTRACTIX_PROGRAM), arguments, directory);
}

ProgramRun runProgramInShell(const QString &script, const QString &directory)
{
    return runExecutable(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, QStringLiteral(ABSTRACTIX_PROGRAM)},
                         directory);
}
