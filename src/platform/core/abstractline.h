// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

/// A stretch of an abstract's line in one language.
struct LanguageRun
{
    int start = 0; ///< in the line's text
    int length = 0;
    int language = -1; ///< row of the language table

    bool operator==(const LanguageRun &) const = default;
};

/// One line of the abstract as the editor holds it, with the language that the check, the
/// exports and spelling all take for it.
struct AbstractLine
{
    int language = -1;       ///< row of the language table, -1 when unknown (the line is passed over)
    int position = 0;        ///< where the line starts in the editor
    QString text;            ///< a line break inside the line (Shift+Enter) is a space here
    bool keywords = false;   ///< whether this is its language's key-words line
    int keywordsStart = 0;   ///< in a key-words line, where the words after the label start
    QList<LanguageRun> runs; ///< the line's text by language, neighbours of one language joined

    bool operator==(const AbstractLine &) const = default;
};

/// Where the key words start when `text` is a key-words line of `language`, else -1. The
/// line opens with the language's key-words label, read leniently so that an edited label
/// still counts: case, spaces and hyphens inside it and its colon do not matter ("Keywords",
/// "KEY WORDS:", "Mots clés"), but in a word language a space, a colon or the end must follow
/// it. The words start after the label, its colon and the spaces after them.
int keywordsStart(int language, QStringView text);

/// A line of one language, as the walk over the abstract makes it: one run, and the
/// key-words line known by its label.
AbstractLine abstractLine(int language, int position, const QString &text);
