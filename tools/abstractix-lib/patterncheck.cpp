// SPDX-License-Identifier: GPL-3.0-or-later
#include "patterncheck.h"

#include "data/languagetable.h"
#include "data/state.h"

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

bool isDot(const PatternElement &e) { return e.kind == Kind::Label && e.text == "."; }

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

void checkLists(const PatternOutline &pattern, PatternChecker &report)
{
    for (const PatternElement &e : pattern.elements) {
        if (e.kind != Kind::List)
            continue;
        if (!e.closed)
            report.error(QStringLiteral("a choice list is left open: no ')' before the end of the line"));
        if (int(e.alternatives.size()) > MaxAlternatives)
            report.error(QStringLiteral("a choice list of %1 alternatives: the wizard's lists hold at most %2")
                             .arg(e.alternatives.size())
                             .arg(MaxAlternatives));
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

} // namespace

void checkPattern(const QString &file, int charset, const PatternOutline &pattern, bool keyWordsQuestion,
                  Findings &findings)
{
    PatternChecker report(file, pattern.line, findings);
    checkLists(pattern, report);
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
    checkBlankSpelling(charset, pattern, report);
}
