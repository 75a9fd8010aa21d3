// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/state.h"

#include <QList>
#include <QString>
#include <QStringList>

class QTextDocument;

/// The abstract of one language as the editor holds it: its paragraphs, then its key-words
/// line split into the language's label and the words after it.
/// A bold stretch of a paragraph's text, a heading of a structured abstract.
struct BoldRun
{
    int start = 0;
    int length = 0;
    friend bool operator==(const BoldRun &, const BoldRun &) = default;
};

struct AbstractSection
{
    int language = 0;
    QStringList paragraphs;
    QString keywordsLabel;
    QString keywords;
    QList<QList<BoldRun>> bold = {}; ///< per paragraph, its bold stretches; short where the rest have none
    friend bool operator==(const AbstractSection &, const AbstractSection &) = default;
};

/// The abstract in `document` by language, its lines as walkAbstract gives them with the
/// languages of `s`: each paragraph goes to its line's language, the key-words line keeps
/// its label as the line spells it, and a new language (or a paragraph after a key-words
/// line) starts a new section. Empty lines are left out, each paragraph's indent too. The
/// bold stretches of each paragraph (its headings) are kept beside it.
QList<AbstractSection> abstractSections(const QTextDocument &document, const WorkingState &s = state);

/// The abstract as LaTeX: one abstract environment per language, each after a comment
/// naming the language and followed by the language's key-words line in bold; headings in
/// \textbf{…}.
QString abstractAsLatex(const QList<AbstractSection> &sections);

/// The abstract as Markdown: a heading per language, its paragraphs (headings in **…**), its
/// key-words line.
QString abstractAsMarkdown(const QList<AbstractSection> &sections);
