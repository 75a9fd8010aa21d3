// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/abstractcheck.h"
#include "data/state.h"

class QTextDocument;

/// The whole check of the abstract in `document`, walked as walkAbstract does with the
/// languages of `s`: its text against `targets`, with
/// `answers` (the findings from the answers) put under their languages.
CheckReport checkDocument(const QTextDocument &document, const Targets &targets, const QList<CheckFinding> &answers,
                          const WorkingState &s = state);

/// Applies `changes` (as tidyChanges orders them) to `document` as one step of its undo
/// history; each replacement takes the format of the text that it replaces.
void applyToDocument(QTextDocument &document, const QList<TextChange> &changes);
