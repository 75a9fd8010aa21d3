// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/state.h"

#include <QList>
#include <QString>
#include <QStringList>

class QTextDocument;

/// The abstract of one language as the editor holds it: its paragraphs, then its key-words
/// line split into the language's label and the words after it.
struct AbstractSection
{
    int language = 0;
    QStringList paragraphs;
    QString keywordsLabel;
    QString keywords;
    friend bool operator==(const AbstractSection &, const AbstractSection &) = default;
};

/// The abstract in `document` by language, its lines as walkAbstract gives them with the
/// languages of `s`: each paragraph goes to its line's language, the key-words line keeps
/// its label as the line spells it, and a new language (or a paragraph after a key-words
/// line) starts a new section. Empty lines are left out, each paragraph's indent too.
QList<AbstractSection> abstractSections(const QTextDocument &document, const WorkingState &s = state);

/// The abstract as LaTeX: one abstract environment per language, each after a comment
/// naming the language and followed by the language's key-words line in bold.
QString abstractAsLatex(const QList<AbstractSection> &sections);

/// The abstract as Markdown: a heading per language, its paragraphs, its key-words line.
QString abstractAsMarkdown(const QList<AbstractSection> &sections);
