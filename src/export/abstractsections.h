// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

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

/// The abstract as LaTeX: one abstract environment per language, each after a comment
/// naming the language and followed by the language's key-words line in bold.
QString abstractAsLatex(const QList<AbstractSection> &sections);

/// The abstract as Markdown: a heading per language, its paragraphs, its key-words line.
QString abstractAsMarkdown(const QList<AbstractSection> &sections);

/// The English name of a language row ("Chinese" ... "Spanish").
QString languageName(int language);
