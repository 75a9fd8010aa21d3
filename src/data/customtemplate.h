// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/state.h"

#include <string>
#include <string_view>

/// The answers that a custom template file keeps: every answer record and insertion.
struct TemplateAnswers
{
    Slots<aRecord, MaxQuestions> records;
    Slots<std::string, MaxQuestions> priInsert;
    Slots<std::string, MaxQuestions> secInsert;

    bool operator==(const TemplateAnswers &) const = default;
};

/// The 720 lines of a custom template, each ending in CR LF: numbers in plain decimal,
/// texts as the bytes that the state holds. A CR or 0x1A inside a text would end its
/// line or the file, so such bytes are left out.
std::string writeCustomTemplate(const WorkingState &s);

/// Reads a whole custom template. A number line that holds no number throws
/// ConversionError with that line's text; lines missing at the end read as empty.
TemplateAnswers readCustomTemplate(std::string_view bytes);

/// Replaces every answer record and insertion of `s` with `answers`.
void applyTemplateAnswers(WorkingState &s, const TemplateAnswers &answers);
