// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/libraryreader.h"

#include "data/tokenizers.h"

namespace {
constexpr std::string_view Question = "Question";
constexpr std::string_view Sample = "Sample:";
constexpr std::string_view Choice = "Choice";

/// Takes `text` as the next of a question's samples or patterns: its position, or 0 when
/// every slot is taken.
template <int N> int append(int16_t &count, Slots<std::string, N> &slots, std::string text)
{
    if (count >= N)
        return 0;
    slots[++count] = std::move(text);
    return count;
}
} // namespace

bool isLibraryKeyword(std::string_view word)
{
    return word == Question || word == Sample || word == Choice;
}

void LibraryReader::readHeader(std::string line)
{
    m_template.name = nextWord(line);
}

LibraryLine LibraryReader::readLine(std::string line)
{
    LibraryLine result{LibraryLine::Use::NoKeyword, nextWord(line), m_template.count, 0};
    if (!isLibraryKeyword(result.keyword))
        return result;
    if (m_full) {
        // The 16th question's samples and patterns end at the 17th Question line.
        result.use = LibraryLine::Use::AfterLastQuestion;
        return result;
    }
    if (result.keyword == Question)
        return readQuestion(std::move(result), std::move(line));
    if (m_template.count == 0) {
        result.use = LibraryLine::Use::NoQuestionYet; // there is no question 0
        return result;
    }
    if (result.keyword == Sample)
        return readSample(std::move(result), std::move(line));
    return readChoice(std::move(result), std::move(line));
}

LibraryLine LibraryReader::readQuestion(LibraryLine line, std::string rest)
{
    if (m_template.count >= MaxQuestions) {
        m_full = true;
        line.use = LibraryLine::Use::TooManyQuestions;
        return line;
    }
    line.use = LibraryLine::Use::Question;
    line.question = ++m_template.count;
    aQuestion &q = m_template.questions[line.question];
    nextWord(rest); // the question's number is its position, not this word
    q.text = std::move(rest);
    return line;
}

LibraryLine LibraryReader::readSample(LibraryLine line, std::string rest)
{
    aQuestion &q = m_template.questions[line.question];
    line.position = append(q.sampleCount, q.samples, std::move(rest));
    line.use = line.position > 0 ? LibraryLine::Use::Sample : LibraryLine::Use::TooManySamples;
    return line;
}

LibraryLine LibraryReader::readChoice(LibraryLine line, std::string rest)
{
    aQuestion &q = m_template.questions[line.question];
    nextWord(rest); // the pattern's number is its position, not this word
    line.position = append(q.choiceCount, q.choices, std::move(rest));
    line.use = line.position > 0 ? LibraryLine::Use::Choice : LibraryLine::Use::TooManyChoices;
    return line;
}
