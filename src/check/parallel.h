// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/finding.h"
#include "data/state.h"
#include "platform/core/abstractline.h"

#include <QList>

/// Where the two languages of a two-language abstract disagree: a number of one that the
/// other lacks or writes otherwise (each read in its own language's notation), key-words
/// lines of different lengths, a heading that one language has and the other not. Numbers
/// and headings are compared question by question where the sentences and insertions of
/// `answers` (the answers behind the last rewrite; null when there was none) still stand
/// as written in both paragraphs, else paragraph by paragraph. Each finding names a place
/// in both languages; none has a fix, as either side may be the one to change.
QList<CheckFinding> checkParallel(const QList<AbstractLine> &lines, const WorkingState *answers);

/// A heading in a paragraph: a short phrase that opens a sentence and ends with a colon,
/// "Objective:", "Méthodes :", "目的：".
struct TextHeading
{
    qsizetype position = 0;
    qsizetype length = 0;
};

/// The headings of `text`, in order.
QList<TextHeading> headingsIn(QStringView text);
