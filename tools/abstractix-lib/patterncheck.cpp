// SPDX-License-Identifier: GPL-3.0-or-later
#include "patterncheck.h"

#include "data/languagetable.h"
#include "data/state.h"
#include "data/tokenizers.h"

#include <algorithm>
#include <cctype>

namespace {

using Kind = PatternElement::Kind;

// "...," or "(...)": dots of a blank glued to punctuation, which make one word of label text.
bool isGluedBlank(const std::string &token)
{
    if (token == "..." || token.find("...") == std::string::npos)
        return false;
    return std::all_of(token.begin(), token.end(), [](char c) { return std::ispunct(static_cast<unsigned char>(c)); });
}

bool isDot(const PatternElement &e)
{
    return e.kind == Kind::Label && e.text == ".";
}

// In the double-byte languages "..." is three characters of label text.
bool hasThreeDots(const std::vector<PatternElement> &elements)
{
    for (size_t i = 0; i + 2 < elements.size(); ++i)
        if (isDot(elements[i]) && isDot(elements[i + 1]) && isDot(elements[i + 2]))
            return true;
    return false;
}

class PatternChecker
{
public:
    PatternChecker(const QString &file, int line, Findings &findings)
        : m_file(file)
        , m_line(line)
        , m_findings(findings)
    {
    }

    void error(const QString &message) { m_findings.push_back({m_file, m_line, message}); }
    void warn(const QString &message) { m_findings.push_back({m_file, m_line, message, true}); }

private:
    const QString &m_file;
    int m_line;
    Findings &m_findings;
};

// The tokens of `text` by the language's tokenizer: of a pattern, or of an alternative,
// which holds its tokens joined as the list reader joined them.
std::vector<std::string> tokensOf(int charset, std::string text)
{
    std::vector<std::string> tokens;
    while (!text.empty())
        tokens.push_back(nextToken(charset, text));
    return tokens;
}

void checkListTokens(int charset, const PatternElement &list, PatternChecker &report)
{
    bool nested = false;
    bool blank = false;
    for (const std::string &alternative : list.alternatives)
        for (const std::string &token : tokensOf(charset, alternative)) {
            nested = nested || token == OpenListToken;
            blank = blank || isBlankToken(token);
        }
    if (nested)
        report.error(QStringLiteral("a '(' inside a choice list is text there: lists do not nest, and the list "
                                    "ends at the first ')'"));
    if (blank)
        report.error(QStringLiteral("a blank inside a choice list is text there: put the blank outside the list"));
}

void checkLists(int charset, const PatternOutline &pattern, PatternChecker &report)
{
    bool stray = false;
    for (const PatternElement &e : pattern.elements) {
        if (e.kind == Kind::Label && e.text == CloseListToken)
            stray = true;
        if (e.kind != Kind::List)
            continue;
        if (int(e.alternatives.size()) > MaxAlternatives)
            report.error(QStringLiteral("a choice list of %1 alternatives: the wizard's lists hold at most %2")
                             .arg(e.alternatives.size())
                             .arg(MaxAlternatives));
        if (e.closed)
            checkListTokens(charset, e, report);
        else // what follows its '(' is all in the list; that is the fault to report
            report.error(QStringLiteral("a choice list is left open: no ')' before the end of the line"));
    }
    if (stray)
        report.error(QStringLiteral("a ')' outside a choice list is label text: it closes no list"));
}

// In the double-byte languages a space is a character of the sentence, so one next to
// their text shows as a gap; one between two Latin or digit runs ("r = 0.45") is meant.
void checkSpaces(int charset, const PatternOutline &pattern, PatternChecker &report)
{
    if (!isDoubleByte(charset))
        return;
    const std::vector<std::string> chars = tokensOf(charset, pattern.text);
    const auto wide = [&chars](size_t i) { return i < chars.size() && chars[i].size() == 2; };
    for (size_t i = 0; i < chars.size(); ++i)
        if (chars[i] == " " && ((i > 0 && wide(i - 1)) || wide(i + 1))) {
            report.error(QStringLiteral("a space next to Chinese or Japanese text stays in the sentence: remove it"));
            return;
        }
}

void checkBlankSpelling(int charset, const PatternOutline &pattern, PatternChecker &report)
{
    if (isDoubleByte(charset)) {
        if (hasThreeDots(pattern.elements))
            report.warn(QStringLiteral("'...' is label text in this language: a blank is written '\u2026'"));
        return;
    }
    for (const PatternElement &e : pattern.elements) {
        if (e.kind != Kind::Label)
            continue;
        if (isGluedBlank(e.text))
            report.warn(QStringLiteral("'%1' is label text, not a blank: write the blank as a word of its own "
                                       "('... ,')")
                            .arg(QString::fromLatin1(e.text)));
        else if (e.text.find('\x85') != std::string::npos)
            report.warn(QStringLiteral("'\u2026' is label text in this language: a blank is written '...'"));
    }
}

void checkPattern(const QString &file, int charset, const PatternOutline &pattern, bool keyWordsQuestion,
                  Findings &findings)
{
    PatternChecker report(file, pattern.line, findings);
    checkLists(charset, pattern, report);
    const int blanks = pattern.count(Kind::Blank);
    const int lists = pattern.count(Kind::List);
    if (blanks > MaxBlanks)
        report.error(QStringLiteral("%1 blanks: an answer holds at most %2").arg(blanks).arg(MaxBlanks));
    if (lists > MaxCombos)
        report.error(QStringLiteral("%1 choice lists: an answer holds at most %2").arg(lists).arg(MaxCombos));
    if (keyWordsQuestion && blanks != 1)
        report.error(QStringLiteral("a pattern of the key-words question (the last) needs exactly one blank, "
                                    "not %1")
                         .arg(blanks));
    if (keyWordsQuestion && lists > 0)
        report.error(QStringLiteral("a pattern of the key-words question (the last) takes no choice list: the "
                                    "key words are the blank's text alone"));
    checkSpaces(charset, pattern, report);
    checkBlankSpelling(charset, pattern, report);
}

} // namespace

void checkPatterns(const LibraryOutline &library, Findings &findings)
{
    for (const QuestionOutline &q : library.questions) {
        const bool keyWords = &q == &library.questions.back();
        for (const PatternOutline &pattern : q.patterns)
            checkPattern(library.file, library.charset, pattern, keyWords, findings);
    }
}
