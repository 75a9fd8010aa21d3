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

/// A character that starts a word: a word character other than a Han character or kana,
/// which count one by one.
bool startsWord(QChar ch);
/// Where the word that starts at `from` ends: past its letters and digits, and past each
/// hyphen or apostrophe that a word character follows. The length count and the grammar
/// see the same words.
qsizetype wordEnd(QStringView text, qsizetype from);

/// The length of a language's text in its own unit, by one rule: each word (a run of
/// letters and digits with inner hyphens and apostrophes) counts one, and so does each Han
/// character and kana; punctuation and spaces count none. In a word language that is its
/// words, in Chinese and Japanese its characters.
int countLength(QStringView text);
