// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringView>

/// A word of a text, by position and length in UTF-16 code units.
struct WordRange
{
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const WordRange &, const WordRange &) = default;
};

/// The words of `text` that a dictionary should judge: runs of letters with inner
/// apostrophes (' or ’), each part of a hyphenated word on its own. Words with digits,
/// abbreviations in capitals, single letters and common units are left out, since no
/// dictionary knows them and they are rarely mistyped.
QList<WordRange> wordsToCheck(QStringView text);

/// The form under which a word is looked up in the word lists: lower case, ’ as '.
QString normalizedWord(QStringView word);
