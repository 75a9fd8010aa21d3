// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2e/programrun.h"

#include <QProcess>

ProgramRun runProgram(const QStringList &arguments, const QString &directory)
{
    QProcess program;
    program.setWorkingDirectory(directory);
    program.start(QStringLiteral(ABSTRACTIX_PROGRAM), arguments);
    // A run under the sanitizers takes a few seconds; a hung one fails the test.
    if (!program.waitForFinished(120000))
        program.kill();
    ProgramRun run;
    run.output = QString::fromLocal8Bit(program.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(program.readAllStandardError());
    if (program.exitStatus() == QProcess::NormalExit && program.error() != QProcess::FailedToStart)
        run.exitCode = program.exitCode();
    return run;
}
