// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QTextStream;

/// Runs abstractix-lib with its command line (`arguments` starts with the program's name)
/// and returns the exit code: 0 on success, 1 when a command fails or finds errors, 2 for
/// a command line that it does not understand.
int runTool(const QStringList &arguments, QTextStream &out, QTextStream &err);
