// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/article.h"

#include "data/languagetable.h"
#include "platform/core/codepage.h"
#include "platform/rtf/runlanguage.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/richlineeditor.h"
#include "wizard/handedits.h"
#include "wizard/sentencejoiner.h"

#include <algorithm>

namespace {
const std::string Indent = "    ";

// Questions 1 to qNo before the key-words question of `t`, each insertion ahead of its
// sentence, joined as running text of `language`: a skipped question leaves nothing.
std::string paragraph(const WorkingState &s, int language, const aTemplate &t,
                      const Slots<std::string, MaxQuestions> &inserts,
                      const Slots<std::string, MaxQuestions> &sentences)
{
    SentenceJoiner text(language);
    const int last = std::min<int>(s.qNo, MaxQuestions);
    for (int i = 1; i <= last && i < t.count; ++i) {
        text.add(SentenceJoiner::Piece::Typed, inserts[i]);
        text.add(SentenceJoiner::Piece::Typed, sentences[i]);
    }
    return Indent + text.sentence();
}

void addKeywords(RichLineEditor &editor, int language, const std::string &keywords)
{
    SentenceJoiner line(language);
    line.add(SentenceJoiner::Piece::Fixed, std::string(LanguageTable[language].keywordsLabel));
    line.add(SentenceJoiner::Piece::Typed, keywords);
    editor.addLine({});
    editor.addLine(Indent + line.sentence());
}
} // namespace

int lastQuestion(const WorkingState &s)
{
    return std::min<int>(s.priTemplate.count, MaxQuestions);
}

std::string stringsToText(const RichLineEditor &editor, int charset)
{
    QString text;
    for (int i = 0; i < editor.lineCount(); ++i)
        text += editor.line(i);
    text.remove(QChar::LineSeparator);
    return CodePage::keeping(charset, text).bytes;
}

void renderArticle(RichLineEditor &editor, const WorkingState &s)
{
    const bool last = s.qNo == lastQuestion(s);
    editor.beginEditBlock();
    editor.setAttributes({QStringLiteral("Arial"), 11, LanguageTable[s.priLang].charset, Colors::clBlack, false});
    editor.clearLines();
    editor.addLine(paragraph(s, s.priLang, s.priTemplate, s.priInsert, s.priSentence));
    if (last)
        addKeywords(editor, s.priLang, s.priKeywords);
    const int primaryLines = editor.lineCount();
    RunLanguage::setLines(*editor.document(), 0, primaryLines - 1, s.priLang);
    if (s.bilingual) {
        editor.setCharset(LanguageTable[s.secLang].charset);
        editor.addLine({});
        editor.addLine(paragraph(s, s.secLang, s.secTemplate, s.secInsert, s.secSentence));
        if (last)
            addKeywords(editor, s.secLang, s.secKeywords);
        RunLanguage::setLines(*editor.document(), primaryLines, editor.lineCount() - 1, s.secLang);
    }
    RunLanguage::countRewrite(*editor.document());
    editor.endEditBlock();
    HandEdits::noteRewrite(*editor.document());
}
