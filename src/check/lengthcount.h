// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QStringView>

/// A Han character or kana, the characters that Chinese and Japanese count one by one.
bool isCjkCharacter(QChar ch);
/// A CJK character or full-width punctuation: text next to which no space belongs.
bool isCjkText(QChar ch);
/// A letter or digit of a word (marks included, so decomposed accents stay inside).
bool isWordCharacter(QChar ch);
/// An apostrophe or hyphen that joins two parts of one word ("d’un", "state-of-the-art").
bool isInnerJoiner(QChar ch);

/// Words of a word language: runs of letters and digits with inner hyphens and apostrophes.
int countWords(QStringView text);
/// Characters of Chinese or Japanese: each Han character and kana one, each run of Latin
/// letters or digits one, punctuation and spaces none.
int countCharacters(QStringView text);
/// The length of a language's text in its own unit.
int countLength(QStringView text, bool doubleByte);
