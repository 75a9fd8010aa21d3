// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2e/expectedabstract.h"

#include "data/languagetable.h"
#include "data/pattern.h"
#include "data/setheadings.h"
#include "wizard/sentencejoiner.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

int lastOf(const WorkingState &s)
{
    return std::min<int>(s.priTemplate.count, MaxQuestions);
}

/// The set's headings file, as the rewrite reads it from the set's folder.
SetHeadings headingsOf(const WorkingState &s)
{
    if (s.templatePath.empty())
        return {};
    std::ifstream file(s.templatePath + HeadingsFileName, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return readSetHeadings(bytes);
}

/// "    " and, for each question before the key words of `library` up to `qNo`, the
/// insertion (if any) and the sentence, joined as running text of `language`; a sentence
/// of a question that opens with a heading starts a paragraph of its own.
std::vector<std::string> expectedParagraphs(const WorkingState &s, int language, const aTemplate &library, int qNo,
                                            const Slots<std::string, MaxQuestions> &inserts,
                                            const Slots<std::string, MaxQuestions> &sentences)
{
    const SetHeadings headings = headingsOf(s);
    std::vector<std::string> paragraphs;
    SentenceJoiner text(language);
    const int end = std::min({qNo, library.count - 1, MaxQuestions});
    for (int i = 1; i <= end; ++i) {
        text.add(SentenceJoiner::Piece::Typed, inserts[i]);
        if (headings.opensWithHeading(i) && !sentences[i].empty() && !text.sentence().empty()) {
            paragraphs.push_back("    " + text.sentence());
            text = SentenceJoiner(language);
        }
        text.add(SentenceJoiner::Piece::Typed, sentences[i]);
    }
    paragraphs.push_back("    " + text.sentence());
    return paragraphs;
}

std::string keywordsLine(int language, const std::string &keywords)
{
    SentenceJoiner line(language);
    line.add(SentenceJoiner::Piece::Fixed, std::string(LanguageTable[size_t(language)].keywordsLabel));
    line.add(SentenceJoiner::Piece::Typed, keywords);
    return "    " + line.sentence();
}

} // namespace

std::string expectedSentence(int language, const std::string &pattern, const PatternAnswers &answers)
{
    const int charset = LanguageTable[size_t(language)].charset;
    SentenceJoiner sentence(language);
    size_t blank = 0;
    size_t choice = 0;
    for (const PatternElement &element : readPattern(charset, pattern)) {
        if (element.kind == PatternElement::Kind::Label) {
            sentence.add(SentenceJoiner::Piece::Fixed, element.text);
        } else if (element.kind == PatternElement::Kind::Blank) {
            sentence.add(SentenceJoiner::Piece::Typed, answers.blanks.at(blank++));
        } else {
            const int chosen = answers.choices.at(choice++);
            if (chosen >= 0)
                sentence.add(SentenceJoiner::Piece::Item, element.alternatives.at(size_t(chosen)));
        }
    }
    return sentence.sentence();
}

std::vector<std::string> expectedArticle(const WorkingState &s, int qNo)
{
    const bool last = qNo == lastOf(s);
    std::vector<std::string> lines = expectedParagraphs(s, s.priLang, s.priTemplate, qNo, s.priInsert, s.priSentence);
    if (last)
        lines.insert(lines.end(), {std::string(), keywordsLine(s.priLang, s.priKeywords)});
    if (s.bilingual) {
        lines.push_back(std::string());
        const std::vector<std::string> secondary
            = expectedParagraphs(s, s.secLang, s.secTemplate, qNo, s.secInsert, s.secSentence);
        lines.insert(lines.end(), secondary.begin(), secondary.end());
        if (last)
            lines.insert(lines.end(), {std::string(), keywordsLine(s.secLang, s.secKeywords)});
    }
    return lines;
}

int expectedLineCharset(const WorkingState &s, int qNo, int line)
{
    const int primaryLines
        = int(expectedParagraphs(s, s.priLang, s.priTemplate, qNo, s.priInsert, s.priSentence).size())
          + (qNo == lastOf(s) ? 2 : 0);
    return LanguageTable[size_t(line < primaryLines ? s.priLang : s.secLang)].charset;
}
