// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/abstractlines.h"

#include "platform/rtf/runformat.h"
#include "platform/rtf/runlanguage.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The language of the abstract whose character set is `charset`, the primary one first.
int languageOfCharset(int charset, const WorkingState &s)
{
    if (s.priLang >= 0 && s.priLang < LanguageCount && LanguageTable[s.priLang].charset == charset)
        return s.priLang;
    if (s.bilingual && s.secLang >= 0 && s.secLang < LanguageCount && LanguageTable[s.secLang].charset == charset)
        return s.secLang;
    for (int row = 0; row < LanguageCount; ++row)
        if (LanguageTable[row].charset == charset)
            return row;
    return -1;
}

int languageOfFormat(const QTextCharFormat &format, const WorkingState &s)
{
    const int language = RunLanguage::of(format);
    return language >= 0 ? language : languageOfCharset(RunFormat::charsetOf(format), s);
}

// The language of a line's first run with text, else that of the line's own format.
int languageOfBlock(const QTextBlock &block, const WorkingState &s)
{
    for (auto it = block.begin(); !it.atEnd(); ++it)
        if (!it.fragment().text().trimmed().isEmpty())
            return languageOfFormat(it.fragment().charFormat(), s);
    return languageOfFormat(block.charFormat(), s);
}

} // namespace

QList<AbstractLine> abstractLines(const QTextDocument &document, const WorkingState &s)
{
    QList<AbstractLine> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString text = block.text();
        // A line break inside a line (Shift+Enter) separates like a space.
        text.replace(QChar::LineSeparator, u' ');
        lines += AbstractLine{languageOfBlock(block, s), block.position(), text};
    }
    return lines;
}

const CheckReport &checkDocument(AbstractChecker &checker, const QTextDocument &document, const WorkingState &s)
{
    return checker.check(abstractLines(document, s), RunLanguage::rewrites(document), s);
}

void tidyDocument(AbstractChecker &checker, QTextDocument &document, const WorkingState &s)
{
    checkDocument(checker, document, s);
    applyToDocument(document, checker.fixes());
}

void applyToDocument(QTextDocument &document, const QList<TextChange> &changes)
{
    if (changes.isEmpty())
        return;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const TextChange &change : changes) {
        cursor.setPosition(change.position);
        cursor.setPosition(change.position + change.length, QTextCursor::KeepAnchor);
        // The replacement takes the format of the first replaced character, or of the one before.
        QTextCursor first(&document);
        first.setPosition(change.length > 0 ? change.position + 1 : change.position);
        cursor.insertText(change.replacement, first.charFormat());
    }
    cursor.endEditBlock();
}
