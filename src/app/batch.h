// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

/// A batch run: a custom template turned into an abstract without a person at the
/// windows.
struct BatchJob
{
    QString answers;    ///< the custom template file
    QString set;        ///< the template set's folder, as list.lst names it
    QString primary;    ///< a language's file stem, e.g. "english"
    QString secondary;  ///< a language's file stem; empty in one-language mode
    QString output;     ///< the abstract's file, of the type its extension names; may be empty with `check`
    bool check = false; ///< print the check of the abstract
    bool tidy = false;  ///< tidy the abstract before saving it
};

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
