// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/abstractlines.h"

#include "platform/rtf/abstractwalk.h"
#include "platform/rtf/runlanguage.h"

#include <QTextCursor>
#include <QTextDocument>

const CheckReport &checkDocument(AbstractChecker &checker, const QTextDocument &document, const WorkingState &s)
{
    return checker.check(walkAbstract(document, s), RunLanguage::rewrites(document), s);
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
