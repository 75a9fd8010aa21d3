// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rtf/runlanguage.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QVariant>

namespace {
// The character set is UserProperty + 1.
constexpr int LanguageProperty = QTextFormat::UserProperty + 2;
constexpr char RewritesProperty[] = "abstractixRewrites";
} // namespace

namespace RunLanguage {

int of(const QTextCharFormat &format)
{
    return format.hasProperty(LanguageProperty) ? format.intProperty(LanguageProperty) : -1;
}

void set(QTextCharFormat &format, int language)
{
    format.setProperty(LanguageProperty, language);
}

void setLines(QTextDocument &document, int first, int last, int language)
{
    QTextCharFormat format;
    set(format, language);
    for (int line = first; line <= last; ++line) {
        const QTextBlock block = document.findBlockByNumber(line);
        if (!block.isValid())
            return;
        QTextCursor cursor(block);
        cursor.mergeBlockCharFormat(format);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    }
}

int rewrites(const QTextDocument &document)
{
    return document.property(RewritesProperty).toInt();
}

void countRewrite(QTextDocument &document)
{
    document.setProperty(RewritesProperty, rewrites(document) + 1);
}

void forgetRewrites(QTextDocument &document)
{
    document.setProperty(RewritesProperty, 0);
}

} // namespace RunLanguage
