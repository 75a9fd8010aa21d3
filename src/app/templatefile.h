// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/customtemplate.h"
#include "data/state.h"
#include "data/templatetrailer.h"

#include <istream>
#include <string>

/// A custom template as read: its 720 lines and what follows them.
struct TemplateFile
{
    TemplateAnswers answers;
    TrailerReading trailer;
};

/// Reads the 720 lines (CustomTemplateError as readCustomTemplate throws it), then the
/// trailer.
TemplateFile readTemplateFile(std::istream &in);

/// What a custom template keeps after its 720 lines for the answers of `s`: the skipped
/// questions, the set's folder `setFolder`, the languages, and the Unicode text of every
/// line whose code page lost a character.
TemplateTrailer trailerOf(const WorkingState &s, const std::string &setFolder);

/// The whole custom template file: the 720 lines, then the trailer.
std::string templateFileBytes(const WorkingState &s, const std::string &setFolder);

/// The code page (a character set) of text line `n` of a custom template as the answers
/// of `s` and its loaded libraries lay it out: a blank belongs to the secondary language
/// once the primary pattern's blanks are used up.
int textLineCharset(const WorkingState &s, int n);

/// Takes the trailer's skipped questions and Unicode lines into `s`, whose answers have
/// just been read from the 720 lines: a Unicode line replaces its line's code page bytes.
void applyTrailer(WorkingState &s, const TemplateTrailer &trailer);
