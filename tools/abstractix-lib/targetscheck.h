// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "finding.h"

#include <QString>

/// Checks the targets file of the template-set folder `path`, when it has one: every line
/// that the program would pass over is an error. Anything but a folder has none.
Findings checkTargetsFile(const QString &path);

/// Checks a journal profiles file: every line that the program would pass over, and every
/// profile without its source, is an error.
Findings checkProfilesFile(const QString &path);

/// Checks the headings file of the template-set folder `path`, when it has one: every line
/// that the program would pass over is an error.
Findings checkHeadingsFile(const QString &path);
