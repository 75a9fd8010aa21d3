// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/state.h"

#include <string>
#include <string_view>

/// What the program makes of one line of a question library after the header.
struct LibraryLine
{
    enum class Use {
        Question,          ///< begins question `question`
        Sample,            ///< sample `position` of question `question`
        Choice,            ///< pattern `position` of question `question`
        NoKeyword,         ///< its first word is none of the three keywords: ignored
        NoQuestionYet,     ///< a Sample: or Choice line before the first Question: ignored
        TooManyQuestions,  ///< a 17th Question line: it and every line after it are ignored
        AfterLastQuestion, ///< a line after a 17th Question line: ignored
        TooManySamples,    ///< a 5th Sample: line of one question: ignored
        TooManyChoices,    ///< an 11th Choice line of one question: ignored
    };

    Use use = Use::NoKeyword;
    std::string keyword; ///< the line's first word, whatever it is
    int question = 0;    ///< the question that the line belongs to; 0 before the first
    int position = 0;    ///< of a Sample or Choice line: its position within the question
};

/// Whether `word` is one of the keywords "Question", "Sample:" and "Choice" (case counts).
bool isLibraryKeyword(std::string_view word);

/// Reads the plain (descrambled) lines of a question library, one by one, into a
/// template. The program loads libraries through it and the library tool checks them
/// through it, so the tool reports what the program reads.
class LibraryReader
{
public:
    /// Line 1: its first word becomes the template's name; the rest is ignored.
    void readHeader(std::string line);

    /// Any later line, taken into the template or ignored; says which.
    LibraryLine readLine(std::string line);

    const aTemplate &result() const { return m_template; }
    aTemplate take() { return std::move(m_template); }

private:
    LibraryLine readQuestion(LibraryLine line, std::string rest);
    LibraryLine readSample(LibraryLine line, std::string rest);
    LibraryLine readChoice(LibraryLine line, std::string rest);

    aTemplate m_template;
    bool m_full = false; ///< a 17th Question line has been met
};
