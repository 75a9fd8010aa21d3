// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/convert.h"
#include "data/state.h"

#include <istream>
#include <string>
#include <string_view>

/// A custom template's lines: a block of 45 for each question.
inline constexpr int TemplateBlockLines = 1 + MaxBlanks + MaxCombos + 2;
inline constexpr int TemplateLineCount = MaxQuestions * TemplateBlockLines;

/// Whether line `n` (1 to 720) of a custom template holds a text rather than a number.
bool isTemplateTextLine(int n);

/// The answers that a custom template file keeps: every answer record and insertion.
struct TemplateAnswers
{
    Slots<aRecord, MaxQuestions> records;
    Slots<std::string, MaxQuestions> priInsert;
    Slots<std::string, MaxQuestions> secInsert;

    bool operator==(const TemplateAnswers &) const = default;
};

/// The 720 lines of a custom template, each ending in CR LF: numbers in plain decimal,
/// texts as the bytes that the state holds, with a '?' for each character that the code
/// page could not hold (the trailer keeps those). A CR or 0x1A inside a text would end
/// its line or the file, so such bytes are left out.
std::string writeCustomTemplate(const WorkingState &s);

/// A number line of a custom template that holds no number. Its text() is the line's
/// start only: at most QuoteBytes bytes, before any LF.
class CustomTemplateError : public ConversionError
{
public:
    /// Enough bytes for 80 characters of any code page, double-byte ones too.
    static constexpr size_t QuoteBytes = 160;

    CustomTemplateError(int lineNumber, std::string_view start, bool cut, bool lfLineEnds);
    /// The line's number in the file, from 1.
    int lineNumber() const { return m_lineNumber; }
    /// True when the line goes on after text().
    bool cut() const { return m_cut; }
    /// True when the line holds an LF: the file's lines end in LF alone, not CR LF.
    bool lfLineEnds() const { return m_lfLineEnds; }

private:
    int m_lineNumber;
    bool m_cut;
    bool m_lfLineEnds;
};

/// Reads a whole custom template, and no byte past its 720th line. A number line that
/// holds no number throws CustomTemplateError as soon as that is known, without reading
/// the rest of a long line; lines missing at the end read as empty.
TemplateAnswers readCustomTemplate(std::istream &in);
TemplateAnswers readCustomTemplate(std::string_view bytes);

/// The text of line `n` (1 to 720) of a custom template; null for a number line.
const std::string *templateText(const WorkingState &s, int n);
std::string *templateText(WorkingState &s, int n);
std::string *templateText(TemplateAnswers &answers, int n);

/// Replaces every answer record and insertion of `s` with `answers`.
void applyTemplateAnswers(WorkingState &s, const TemplateAnswers &answers);
