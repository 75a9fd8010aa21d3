// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

/// Splits the next space-separated word off the front of `source`: leading spaces (0x20
/// only) are skipped, and the word and exactly one space behind it are removed.
std::string nextWord(std::string &source);

/// Splits the next character off the front of `source`: two bytes when the first is 0x80
/// or above and a second one follows, else one byte.
std::string nextChar(std::string &source);

/// The tokenizer of a language: `nextChar` for character set 134, `nextWord` otherwise.
std::string nextToken(int charset, std::string &source);
