// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/finding.h"

/// The changes of every finding that tidy applies (elision, Spanish al/del, spacing),
/// from the last place in the text to the first, so that each applies to the text as the
/// check saw it. Of two changes that overlap, the later one is left out.
QList<TextChange> tidyChanges(const QList<CheckFinding> &findings);

/// `text` with `changes` (as tidyChanges orders them) applied.
QString applyChanges(QString text, const QList<TextChange> &changes);
