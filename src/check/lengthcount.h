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
/// hyphen or apostrophe that a word character follows: the words the grammar pairs.
qsizetype wordEnd(QStringView text, qsizetype from);

/// The counts of a text as a journal's form and the writer's word processor give them.
struct TextCounts
{
    /// Words as LibreOffice counts them: runs of characters between spaces (no-break and
    /// thin ones too) and en and em dashes, so "5.8", "2,347" and "25(OH)D" are one each and
    /// a dash alone is none.
    int words = 0;
    /// Chinese and Japanese characters as Word's 字数 counts them: each CJK character and
    /// each full-width punctuation mark one, each run of Latin letters or digits one.
    int cjkCharacters = 0;
    /// The same without the full-width punctuation marks.
    int cjkWithoutPunctuation = 0;
    int characters = 0;              ///< every character, spaces included
    int charactersWithoutSpaces = 0; ///< every character but spaces

    TextCounts &operator+=(const TextCounts &other);
    bool operator==(const TextCounts &) const = default;
};

/// The counts of `text`.
TextCounts countText(QStringView text);

/// The length of a language's text in its own unit: Word's 字数 in Chinese and Japanese,
/// LibreOffice's words in the other languages.
int countLength(int language, QStringView text);

/// The length in `language`'s unit of counts already made.
int lengthOf(int language, const TextCounts &counts);
