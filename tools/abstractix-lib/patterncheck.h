// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "finding.h"
#include "libraryoutline.h"

/// Reports what the wizard cannot lay out or keep of one pattern: a list left open, a list
/// of more than 8 alternatives, more blanks or lists than an answer holds, and on the
/// key-words question anything but exactly one blank. Warns about blanks that are written
/// so that they read as label text.
void checkPattern(const QString &file, int charset, const PatternOutline &pattern, bool keyWordsQuestion,
                  Findings &findings);
