// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/batchjob.h"

#include <QString>

#include <optional>

/// Makes every window of this run invisible by putting it on Qt's offscreen platform,
/// and keeps Qt's warnings off stderr. Must run before the application object is created.
void prepareBatchRun();

/// Runs `job` through the program's own windows, which must exist: the set and the
/// languages are picked in the main window, the answers opened with "打开模板(&Open
/// template)", every question passed with Next, the abstract checked and tidied as the
/// job asks, and saved as "保存摘要(&Save as...)" saves it in the type that the output's
/// extension names (a .txt output is the editor's plain text in UTF-8, every line ending
/// in LF). Nothing is written unless the whole run succeeds, and an existing output file
/// is replaced. The result is the reason of a failure, one line, or nothing.
std::optional<QString> runBatch(const BatchJob &job);

/// Prints `problem` on stderr as one line after the program's name, as a command-line
/// program reports a mistake.
void printProblem(const QString &problem);

/// runBatch for the command line: a failure is printed as one line on stderr. The
/// result is the program's exit code.
int runBatchCommand(const BatchJob &job);
