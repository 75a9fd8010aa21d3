// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/batch.h"

#include <optional>

/// What the command line asks of a run of the program.
struct CommandLine
{
    /// Start-up without a user, for timing it: the opening About box is dismissed as
    /// soon as it is shown and the program quits once the main window is on the screen.
    bool benchmarkStartup = false;
    /// A batch run (--batch and its options) in place of the windows.
    std::optional<BatchJob> batch;
};

/// Whether the arguments ask for a batch run (--batch or one of its options), which
/// must be known before the application object is created.
bool asksForBatch(int argc, char **argv);

/// Answers --help and --version (and their short forms) before the window system is
/// touched, so they work without a display: prints the text and ends the program.
/// Any other argument is left for readCommandLine().
void answerInformationRequests(int argc, char **argv);

/// Reads the command line that the application object was given, once it has taken its
/// own options out of `argv`. File names keep their bytes (fileNameFromBytes()). A
/// mistake is reported on stderr and ends the program with exit code 1.
CommandLine readCommandLine(int argc, char **argv);
