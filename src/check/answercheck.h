// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/finding.h"
#include "data/state.h"

/// Findings from the answers behind the last rewrite of the abstract: questions 1 to `qNo`
/// (the key-words question aside) that were skipped, and blanks left empty in a question
/// that was answered, each under the language of its pattern and naming its question.
QList<CheckFinding> answerFindings(const WorkingState &s = state);
