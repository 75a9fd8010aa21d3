// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/abstractchecker.h"
#include "data/state.h"

class QTextDocument;

/// Checks the abstract in `document` with `checker`, which keeps what holds from one
/// check to the next (the set's targets, the findings from the answers).
const CheckReport &checkDocument(AbstractChecker &checker, const QTextDocument &document,
                                 const WorkingState &s = state);

/// Checks the abstract in `document` again and applies the fixes that are always right
/// as one step of its undo history.
void tidyDocument(AbstractChecker &checker, QTextDocument &document, const WorkingState &s = state);

/// Applies `changes` (as tidyChanges orders them) to `document` as one step of its undo
/// history; each replacement takes the format of the text that it replaces.
void applyToDocument(QTextDocument &document, const QList<TextChange> &changes);
