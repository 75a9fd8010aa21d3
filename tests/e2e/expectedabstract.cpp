// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2e/expectedabstract.h"

#include "data/languagetable.h"
#include "data/pattern.h"

#include <algorithm>

namespace {

int lastOf(const WorkingState &s)
{
    return std::min<int>(s.priTemplate.count, MaxQuestions);
}

/// "    " and, for each question before the key words of `library` up to `qNo`, the
/// insertion (if any) and the sentence, each followed by one space.
std::string expectedParagraph(const aTemplate &library, int qNo, const Slots<std::string, MaxQuestions> &inserts,
                              const Slots<std::string, MaxQuestions> &sentences)
{
    std::string text(4, ' ');
    const int end = std::min({qNo, library.count - 1, MaxQuestions});
    for (int i = 1; i <= end; ++i)
        text += (inserts[i].empty() ? std::string() : inserts[i] + ' ') + sentences[i] + ' ';
    return text;
}

std::string keywordsLine(int language, const std::string &keywords)
{
    return "    " + std::string(LanguageTable[size_t(language)].keywordsLabel) + ' ' + keywords;
}

} // namespace

std::string expectedSentence(int charset, const std::string &pattern, const PatternAnswers &answers)
{
    const std::string separator = isDoubleByte(charset) ? "" : " ";
    std::string sentence;
    std::string label;
    bool labelOpen = false;
    size_t blank = 0;
    size_t choice = 0;
    const auto closeLabel = [&] {
        if (!labelOpen)
            return;
        const bool closesUp = !label.empty() && std::string_view(",.:;").find(label.front()) != std::string_view::npos;
        if (closesUp && sentence.ends_with(' '))
            sentence.pop_back();
        sentence += label + separator;
        labelOpen = false;
    };
    for (const PatternElement &element : readPattern(charset, pattern)) {
        if (element.kind == PatternElement::Kind::Label) {
            label = labelOpen ? label + separator + element.text : element.text;
            labelOpen = true;
            continue;
        }
        closeLabel();
        if (element.kind == PatternElement::Kind::Blank) {
            sentence += answers.blanks.at(blank++) + separator;
        } else {
            const int chosen = answers.choices.at(choice++);
            sentence += (chosen >= 0 ? element.alternatives.at(size_t(chosen)) : std::string()) + separator;
        }
    }
    closeLabel();
    return sentence;
}

std::vector<std::string> expectedArticle(const WorkingState &s, int qNo)
{
    const bool last = qNo == lastOf(s);
    std::vector<std::string> lines{expectedParagraph(s.priTemplate, qNo, s.priInsert, s.priSentence)};
    if (last)
        lines.insert(lines.end(), {std::string(), keywordsLine(s.priLang, s.priKeywords)});
    if (s.bilingual) {
        lines.insert(lines.end(), {std::string(), expectedParagraph(s.secTemplate, qNo, s.secInsert, s.secSentence)});
        if (last)
            lines.insert(lines.end(), {std::string(), keywordsLine(s.secLang, s.secKeywords)});
    }
    return lines;
}

int expectedLineCharset(const WorkingState &s, int qNo, int line)
{
    const int primaryLines = qNo == lastOf(s) ? 3 : 1;
    return LanguageTable[size_t(line < primaryLines ? s.priLang : s.secLang)].charset;
}
