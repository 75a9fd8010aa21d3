// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "finding.h"
#include "librarycheck.h"

#include <QString>

/// Checks the reporting-guideline files of the template-set folder `path`: every line that
/// the program would pass over is an error, as is an item that names a question the set's
/// libraries do not have (`questions`: the primary library's count, 0 when unknown).
Findings checkGuidelineFiles(const QString &path, int questions = 0);

/// How many questions the set's first library source asks (its "Question N" lines); 0 for
/// a stored library or an empty set, whose questions are not counted.
int questionsOfSet(const std::vector<LibraryFile> &set);
