// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/finding.h"
#include "platform/core/abstractline.h"

/// French elision and contractions, Spanish al/del, English a/an and a word repeated,
/// in one line of a paragraph.
void findGrammar(const AbstractLine &line, QList<CheckFinding> &findings);
