// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/state.h"

#include <string>

class RichLineEditor;

/// The number of the last question, the key-words question: the primary library's
/// question count, at most 16.
int lastQuestion(const WorkingState &s = state);

/// The lines of `editor` joined into one text without anything between them, in the
/// code page of `charset`.
std::string stringsToText(const RichLineEditor &editor, int charset);

/// Rewrites the abstract in `editor` for questions 1 to `qNo`: a paragraph per
/// language, indented, its insertions and sentences joined as running text, and after
/// the last question a key-words line per language. The rewrite is one step of the
/// editor's undo history.
void renderArticle(RichLineEditor &editor, const WorkingState &s = state);
