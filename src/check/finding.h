// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/languagetable.h"

#include <QList>
#include <QString>

/// What a finding is about; its English name is the batch output's KIND.
enum class FindingKind {
    Length,
    Keywords,
    Blank,
    Skipped,
    Spacing,
    Punctuation,
    Elision,
    Contraction,
    Article,
    Repeat,
    Preposition,  ///< a preposition's form before a sound, Russian о/об
    Style,        ///< a departure from the language's style sheet, a suggestion
    Grammar,      ///< French grammar as Grammalecte reads it, a suggestion
    Headings,     ///< a structured abstract's headings against the journal's profile
    Parallel,     ///< the two languages of the abstract disagree
    Abbreviation, ///< an abbreviation used before its definition, or defined and not used
    Citation,     ///< a reference mark, which an abstract cannot resolve
    Guideline,    ///< an item of the reporting guideline that the answers do not report
};

/// The name of a kind, one English word ("spacing").
QString kindName(FindingKind kind);

/// A change of the abstract's text: `length` characters at `position` become `replacement`.
struct TextChange
{
    int position = 0;
    int length = 0;
    QString replacement;

    bool operator==(const TextChange &) const = default;
};

/// One thing the check found in one language of the abstract.
struct CheckFinding
{
    int language = 0; ///< row of the language table
    FindingKind kind = FindingKind::Length;
    QString message;   ///< English, without the language and the kind
    int position = -1; ///< where its text starts in the editor, -1 without a place
    int length = 0;
    int question = 0;        ///< the question of a finding from the answers, else 0
    QList<TextChange> fixes; ///< what tidy changes; empty for a suggestion
    int otherPosition = -1;  ///< a second place that the finding names (in the other language), -1 for none
    int otherLength = 0;

    bool hasPlace() const { return position >= 0; }
};
