// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/abstractlines.h"

#include "check/tidy.h"
#include "platform/abstractwalk.h"

#include <QTextCursor>
#include <QTextDocument>

CheckReport checkDocument(const QTextDocument &document, const Targets &targets, const QList<CheckFinding> &answers,
                          const WorkingState &s)
{
    CheckReport report = checkAbstract(walkAbstract(document, s), targets);
    report.findings += answers;
    orderByLanguage(report.findings, report.lengths);
    return report;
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
