// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/state.h"

#include <string>
#include <vector>

/// What a person put into the blanks and choice lists of one pattern, in reading order:
/// blank texts in the pattern's code page, chosen alternatives by position (-1: none).
struct PatternAnswers
{
    std::vector<std::string> blanks;
    std::vector<int> choices;
};

/// The sentence of `language` that `pattern` gives with `answers`, worked out from the
/// pattern's grammar without the wizard's page: its labels, blanks and picked items in
/// order, joined by SentenceJoiner (whose rules have tests of their own).
std::string expectedSentence(int language, const std::string &pattern, const PatternAnswers &answers);

/// The lines of the abstract, in their languages' code pages, that the sentences,
/// insertions and key words of `s` give when Next is pressed on question `qNo`.
std::vector<std::string> expectedArticle(const WorkingState &s, int qNo);

/// The character set of line `line` of an abstract written on question `qNo`.
int expectedLineCharset(const WorkingState &s, int qNo, int line);
