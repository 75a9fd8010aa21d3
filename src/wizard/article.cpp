// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/article.h"

#include "data/languagetable.h"
#include "data/setheadings.h"
#include "platform/core/codepage.h"
#include "platform/core/settingsstore.h"
#include "platform/rtf/runlanguage.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/richlineeditor.h"
#include "wizard/handedits.h"
#include "wizard/sentencejoiner.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace {
const std::string Indent = "    ";

// A paragraph of the abstract and the headings that it holds, in order.
struct Paragraph
{
    std::string text;
    QStringList headings;
};

// The heading that `sentence` opens with: its text up to its first colon.
QString headingOf(int language, const std::string &sentence)
{
    const QString text = CodePage::toUnicode(LanguageTable[language].charset, sentence);
    qsizetype colon = -1;
    for (qsizetype i = 0; i < text.size() && colon < 0; ++i)
        if (text[i] == u':' || text[i] == u'\uFF1A')
            colon = i;
    return text.left(colon + 1).trimmed();
}

// Questions 1 to qNo before the key-words question of `t`, each insertion ahead of its
// sentence, joined as running text of `language`: a skipped question leaves nothing. A
// sentence that opens with a heading starts a paragraph of its own unless headings run in.
std::vector<Paragraph> paragraphs(const WorkingState &s, int language, const aTemplate &t,
                                  const Slots<std::string, MaxQuestions> &inserts,
                                  const Slots<std::string, MaxQuestions> &sentences, const SetHeadings &headings)
{
    const bool runIn = settingsStore().value(QStringLiteral("check/headingLayout")).toString() == u"run-in";
    std::vector<Paragraph> paragraphs(1);
    SentenceJoiner text(language);
    const int last = std::min<int>(s.qNo, MaxQuestions);
    for (int i = 1; i <= last && i < t.count; ++i) {
        // An insertion stands ahead of its question's sentence, so ahead of its heading too.
        text.add(SentenceJoiner::Piece::Typed, inserts[i]);
        if (headings.opensWithHeading(i) && !sentences[i].empty()) {
            const QString heading = headingOf(language, sentences[i]);
            if (!runIn && !text.sentence().empty()) {
                paragraphs.back().text = Indent + text.sentence();
                paragraphs.emplace_back();
                text = SentenceJoiner(language);
            }
            if (!heading.isEmpty())
                paragraphs.back().headings += heading;
        }
        text.add(SentenceJoiner::Piece::Typed, sentences[i]);
    }
    paragraphs.back().text = Indent + text.sentence();
    return paragraphs;
}

// The set's headings file; none where the set has none.
SetHeadings headingsOfSet(const WorkingState &s)
{
    QFile file(QString::fromLocal8Bit(s.templatePath) + QString::fromLatin1(HeadingsFileName));
    if (s.templatePath.empty() || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.read(1 << 16); // a few lines; more is a slip
    return readSetHeadings(std::string_view(bytes.constData(), size_t(bytes.size())));
}

// Adds the paragraphs, each heading set in bold where the line holds it.
void addParagraphs(RichLineEditor &editor, const std::vector<Paragraph> &paragraphs)
{
    for (const Paragraph &paragraph : paragraphs) {
        editor.addLine(paragraph.text);
        const QTextBlock block = editor.document()->lastBlock();
        const QString line = block.text();
        qsizetype from = 0;
        for (const QString &heading : paragraph.headings) {
            const qsizetype at = line.indexOf(heading, from);
            if (at < 0)
                continue;
            QTextCursor cursor(block);
            cursor.setPosition(block.position() + int(at));
            cursor.setPosition(block.position() + int(at + heading.size()), QTextCursor::KeepAnchor);
            QTextCharFormat bold;
            bold.setFontWeight(QFont::Bold);
            cursor.mergeCharFormat(bold);
            from = at + heading.size();
        }
    }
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
    const SetHeadings headings = headingsOfSet(s);
    addParagraphs(editor, paragraphs(s, s.priLang, s.priTemplate, s.priInsert, s.priSentence, headings));
    if (last)
        addKeywords(editor, s.priLang, s.priKeywords);
    const int primaryLines = editor.lineCount();
    RunLanguage::setLines(*editor.document(), 0, primaryLines - 1, s.priLang);
    if (s.bilingual) {
        editor.setCharset(LanguageTable[s.secLang].charset);
        editor.addLine({});
        addParagraphs(editor, paragraphs(s, s.secLang, s.secTemplate, s.secInsert, s.secSentence, headings));
        if (last)
            addKeywords(editor, s.secLang, s.secKeywords);
        RunLanguage::setLines(*editor.document(), primaryLines, editor.lineCount() - 1, s.secLang);
    }
    RunLanguage::countRewrite(*editor.document());
    editor.endEditBlock();
    HandEdits::noteRewrite(*editor.document());
}
