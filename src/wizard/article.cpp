// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/article.h"

#include "data/languagetable.h"
#include "platform/core/codepage.h"
#include "platform/rtf/runlanguage.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/richlineeditor.h"

#include <algorithm>

namespace {
const std::string Indent = "    ";

bool isClosingPunctuation(char ch)
{
    return ch == ',' || ch == '.' || ch == ':' || ch == ';';
}

// Questions 1 to qNo before the key-words question of `t`: insertions ahead of their
// sentences, each followed by one space.
std::string paragraph(const WorkingState &s, const aTemplate &t, const Slots<std::string, MaxQuestions> &inserts,
                      const Slots<std::string, MaxQuestions> &sentences)
{
    std::string text = Indent;
    const int last = std::min<int>(s.qNo, MaxQuestions);
    for (int i = 1; i <= last && i < t.count; ++i) {
        if (!inserts[i].empty())
            text += inserts[i] + ' ';
        text += sentences[i] + ' ';
    }
    return text;
}

void addKeywords(RichLineEditor &editor, int language, const std::string &keywords)
{
    editor.addLine({});
    editor.addLine(Indent + std::string(LanguageTable[language].keywordsLabel) + ' ' + keywords);
}
} // namespace

int lastQuestion(const WorkingState &s)
{
    return std::min<int>(s.priTemplate.count, MaxQuestions);
}

std::string joinPunct(std::string sentence, const std::string &label)
{
    // Only the separating space gives way: in Chinese and Japanese the last byte may be
    // the second half of a character.
    if (!label.empty() && isClosingPunctuation(label.front()) && !sentence.empty() && sentence.back() == ' ')
        sentence.pop_back();
    return sentence + label;
}

std::string stringsToText(const RichLineEditor &editor, int charset)
{
    QString text;
    for (int i = 0; i < editor.lineCount(); ++i)
        text += editor.line(i);
    text.remove(QChar::LineSeparator);
    return CodePage::fromUnicode(charset, text).bytes;
}

void renderArticle(RichLineEditor &editor, const WorkingState &s)
{
    const bool last = s.qNo == lastQuestion(s);
    editor.beginEditBlock();
    editor.setAttributes({QStringLiteral("Arial"), 11, LanguageTable[s.priLang].charset, Colors::clBlack, false});
    editor.clearLines();
    editor.addLine(paragraph(s, s.priTemplate, s.priInsert, s.priSentence));
    if (last)
        addKeywords(editor, s.priLang, s.priKeywords);
    const int primaryLines = editor.lineCount();
    RunLanguage::setLines(*editor.document(), 0, primaryLines - 1, s.priLang);
    if (s.bilingual) {
        editor.setCharset(LanguageTable[s.secLang].charset);
        editor.addLine({});
        editor.addLine(paragraph(s, s.secTemplate, s.secInsert, s.secSentence));
        if (last)
            addKeywords(editor, s.secLang, s.secKeywords);
        RunLanguage::setLines(*editor.document(), primaryLines, editor.lineCount() - 1, s.secLang);
    }
    RunLanguage::countRewrite(*editor.document());
    editor.endEditBlock();
}
