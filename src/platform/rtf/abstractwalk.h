// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/state.h"
#include "platform/core/abstractline.h"

class QTextDocument;

/// The abstract in `document`, line by line, as the check, every export and spelling see
/// it. A run of text takes the language that the rewrite gave it; text without one (pasted,
/// or typed where no rewrite left a language) takes the language of its script: Han or
/// kana the abstract's Chinese or Japanese, Cyrillic Russian, Latin the abstract's language
/// written in Latin letters; text of no script (digits, signs) takes its line's language.
/// A line is in the language of its first run with text that has one, else in the
/// language of its own format (an empty line of the rewrite), else in the previous line's;
/// the first line in the primary language. The key-words line is known by its label
/// (keywordsStart). The languages of the abstract are those of `s`.
QList<AbstractLine> walkAbstract(const QTextDocument &document, const WorkingState &s = state);
