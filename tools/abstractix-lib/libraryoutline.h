// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "finding.h"
#include "librarytext.h"

#include "data/pattern.h"

#include <QString>

#include <string>
#include <vector>

/// One sentence pattern as the program reads it, with its line.
struct PatternOutline
{
    int line = 0;
    std::string text; ///< the pattern as the program loads it
    std::vector<PatternElement> elements;

    int count(PatternElement::Kind kind) const;
    /// The blanks and lists in order, which must agree between the languages of a set.
    std::vector<PatternElement::Kind> shape() const;
};

/// "blank, list, blank", or "no blanks or lists".
QString describeShape(const std::vector<PatternElement::Kind> &shape);

struct QuestionOutline
{
    int line = 0;
    std::vector<int> sampleLines;
    std::vector<PatternOutline> patterns;
};

/// What the program takes from one library, with the line of every piece.
struct LibraryOutline
{
    QString file;
    int charset = 0;
    std::vector<QuestionOutline> questions;
};

/// Reads a library's lines with the program's own reader, reporting every line that the
/// program ignores or reads otherwise than its author meant.
LibraryOutline outlineLibrary(const LibraryText &text, Findings &findings);
