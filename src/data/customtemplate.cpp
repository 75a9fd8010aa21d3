// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/customtemplate.h"

#include "data/convert.h"
#include "data/keptcharacters.h"
#include "data/textlines.h"

#include <algorithm>
#include <streambuf>
#include <type_traits>

namespace {

constexpr int CR = '\r';
constexpr int LF = '\n';
constexpr int EndOfFile = 0x1A;

/// The lines of a custom template, read from a stream byte by byte by the rules of the
/// program's text files (TextLineReader's), so that a long line is never held whole
/// where it is not needed.
class TemplateLines
{
public:
    explicit TemplateLines(std::istream &in)
        : m_in(*in.rdbuf())
    {
    }

    /// The next line, whole: texts have no length limit.
    std::string text()
    {
        ++m_lineNumber;
        std::string line;
        for (int c = next(); c != CR && c != std::char_traits<char>::eof(); c = next())
            line += char(c);
        endLine();
        return line;
    }

    /// The next line as a number; throws CustomTemplateError, reading no further than
    /// the quote that it needs.
    int32_t number()
    {
        ++m_lineNumber;
        std::string start;
        int c = next();
        for (; c != CR && c != std::char_traits<char>::eof() && start.size() <= CustomTemplateError::QuoteBytes;
             c = next())
            start += char(c);
        const bool cut = start.size() > CustomTemplateError::QuoteBytes;
        const size_t lf = start.find(char(LF));
        if (cut || lf != std::string::npos)
            throw CustomTemplateError(m_lineNumber, std::string_view(start).substr(0, std::min(lf, start.size() - cut)),
                                      true, lf != std::string::npos);
        endLine();
        try {
            return strToInt(start);
        } catch (const ConversionError &) {
            throw CustomTemplateError(m_lineNumber, start, false, false);
        }
    }

private:
    /// The next byte, or eof once the bytes or the file (0x1A) have ended.
    int next()
    {
        if (m_ended)
            return std::char_traits<char>::eof();
        const int c = m_in.sbumpc();
        if (c == std::char_traits<char>::eof() || c == EndOfFile) {
            m_ended = true;
            return std::char_traits<char>::eof();
        }
        return c;
    }

    /// After a CR, an LF belongs to the line end.
    void endLine()
    {
        if (!m_ended && m_in.sgetc() == LF)
            m_in.sbumpc();
    }

    std::streambuf &m_in;
    bool m_ended = false;
    int m_lineNumber = 0;
};

/// Bytes in memory as a stream buffer, without a copy.
class ViewBuffer : public std::streambuf
{
public:
    explicit ViewBuffer(std::string_view bytes)
    {
        char *begin = const_cast<char *>(bytes.data());
        setg(begin, begin, begin + bytes.size());
    }
};

std::string withoutLineBreakers(const std::string &kept)
{
    std::string text = KeptCharacters::asQuestionMarks(kept);
    std::erase_if(text, [](char c) { return c == '\r' || c == '\x1A'; });
    return text;
}

} // namespace

CustomTemplateError::CustomTemplateError(int lineNumber, std::string_view start, bool cut, bool lfLineEnds)
    : ConversionError(start)
    , m_lineNumber(lineNumber)
    , m_cut(cut)
    , m_lfLineEnds(lfLineEnds)
{
}

std::string writeCustomTemplate(const WorkingState &s)
{
    TextLineWriter out;
    for (int n = 1; n <= MaxQuestions; ++n) {
        const aRecord &record = s.records[n];
        out.writeLine(std::to_string(record.choice));
        for (const std::string &blank : record.blanks)
            out.writeLine(withoutLineBreakers(blank));
        for (int32_t combo : record.combos)
            out.writeLine(std::to_string(combo));
        out.writeLine(withoutLineBreakers(s.priInsert[n]));
        out.writeLine(withoutLineBreakers(s.secInsert[n]));
    }
    return out.bytes();
}

TemplateAnswers readCustomTemplate(std::istream &in)
{
    TemplateAnswers answers;
    TemplateLines lines(in);
    for (int n = 1; n <= MaxQuestions; ++n) {
        aRecord &record = answers.records[n];
        record.choice = lines.number();
        for (std::string &blank : record.blanks)
            blank = lines.text();
        for (int32_t &combo : record.combos)
            combo = lines.number();
        answers.priInsert[n] = lines.text();
        answers.secInsert[n] = lines.text();
    }
    return answers;
}

TemplateAnswers readCustomTemplate(std::string_view bytes)
{
    ViewBuffer buffer(bytes);
    std::istream in(&buffer);
    return readCustomTemplate(in);
}

bool isTemplateTextLine(int n)
{
    const int inBlock = (n - 1) % TemplateBlockLines + 1;
    return n >= 1 && n <= TemplateLineCount
           && ((inBlock >= 2 && inBlock <= 1 + MaxBlanks) || inBlock > 1 + MaxBlanks + MaxCombos);
}

namespace {
template <typename Answers> auto *textOf(Answers &answers, int n)
{
    using Text = std::conditional_t<std::is_const_v<Answers>, const std::string, std::string>;
    if (!isTemplateTextLine(n))
        return static_cast<Text *>(nullptr);
    const int question = (n - 1) / TemplateBlockLines + 1;
    const int inBlock = (n - 1) % TemplateBlockLines + 1;
    if (inBlock <= 1 + MaxBlanks)
        return &answers.records[question].blanks[inBlock - 1];
    return inBlock == TemplateBlockLines - 1 ? &answers.priInsert[question] : &answers.secInsert[question];
}
} // namespace

const std::string *templateText(const WorkingState &s, int n)
{
    return textOf(s, n);
}

std::string *templateText(WorkingState &s, int n)
{
    return textOf(s, n);
}

std::string *templateText(TemplateAnswers &answers, int n)
{
    return textOf(answers, n);
}

void applyTemplateAnswers(WorkingState &s, const TemplateAnswers &answers)
{
    s.records = answers.records;
    s.priInsert = answers.priInsert;
    s.secInsert = answers.secInsert;
}
