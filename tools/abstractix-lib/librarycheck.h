// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "finding.h"
#include "libraryoutline.h"
#include "librarytext.h"

#include <QString>

#include <string>
#include <vector>

/// One language file of a template set, as read from disk.
struct LibraryFile
{
    QString name; ///< its path; the stem names the language
    bool stored;  ///< a scrambled library (.lib) rather than a UTF-8 source (.txt)
    std::string bytes;
};

/// Checks one library on its own: every line that the program ignores or reads otherwise
/// than meant, and every pattern.
LibraryOutline checkLibrary(const LibraryText &text, Findings &findings);

/// Checks each library of one template set on its own, then the set as a whole; a set of
/// one file checks that library alone. Findings come sorted by file and line.
Findings checkTemplateSet(const std::vector<LibraryFile> &files);
