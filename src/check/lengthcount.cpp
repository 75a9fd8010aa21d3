// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/lengthcount.h"

#include "data/languagetable.h"

bool isCjkCharacter(QChar ch)
{
    switch (ch.script()) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
        return true;
    default:
        // The long-vowel mark and the iteration marks belong to no script but are letters here.
        return ch == u'\u30FC' || ch == u'\u3005' || ch == u'\u309D' || ch == u'\u309E' || ch == u'\u30FD'
               || ch == u'\u30FE';
    }
}

bool isCjkText(QChar ch)
{
    const char16_t c = ch.unicode();
    // CJK symbols and punctuation, and the full-width forms (，：；！？（）and the rest); the
    // curly quotes and dashes that Western text shares are left out.
    return isCjkCharacter(ch) || (c > 0x3000 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF60);
}

bool isWordCharacter(QChar ch)
{
    return ch.isLetterOrNumber() || ch.isMark();
}

bool isInnerJoiner(QChar ch)
{
    return ch == u'\'' || ch == u'\u2019' || ch == u'-' || ch == u'\u2010' || ch == u'\u2011';
}

bool startsWord(QChar ch)
{
    return isWordCharacter(ch) && !isCjkCharacter(ch);
}

qsizetype wordEnd(QStringView text, qsizetype from)
{
    qsizetype to = from;
    while (
        to < text.size()
        && (startsWord(text[to]) || (isInnerJoiner(text[to]) && to + 1 < text.size() && isWordCharacter(text[to + 1]))))
        ++to;
    return to;
}

TextCounts &TextCounts::operator+=(const TextCounts &other)
{
    words += other.words;
    cjkCharacters += other.cjkCharacters;
    cjkWithoutPunctuation += other.cjkWithoutPunctuation;
    characters += other.characters;
    charactersWithoutSpaces += other.charactersWithoutSpaces;
    return *this;
}

TextCounts countText(QStringView text)
{
    TextCounts counts;
    bool inWord = false;      // inside a run between spaces and dashes
    bool inLatin = false;     // inside a run of characters that are neither spaces nor CJK text
    bool latinCounts = false; // the run holds a letter or a digit
    int marks = 0;
    auto endLatin = [&] {
        if (inLatin && latinCounts)
            ++counts.cjkCharacters;
        inLatin = latinCounts = false;
    };
    for (const QChar ch : text) {
        if (ch.isLowSurrogate())
            continue; // one character, counted at its high surrogate
        ++counts.characters;
        const bool space = ch.isSpace();
        counts.charactersWithoutSpaces += space ? 0 : 1;
        const bool wordSeparator = space || ch == u'\u2013' || ch == u'\u2014';
        if (wordSeparator)
            inWord = false;
        else if (!inWord)
            inWord = true, ++counts.words;
        if (space || isCjkText(ch)) {
            endLatin();
            if (!space) {
                ++counts.cjkCharacters;
                marks += isCjkCharacter(ch) ? 0 : 1;
            }
        } else {
            inLatin = true;
            latinCounts = latinCounts || ch.isLetterOrNumber() || ch.isHighSurrogate();
        }
    }
    endLatin();
    counts.cjkWithoutPunctuation = counts.cjkCharacters - marks;
    return counts;
}

int lengthOf(int language, const TextCounts &counts)
{
    const bool cjk = isLanguage(language) && LanguageTable[language].lengthUnit == LengthUnit::Characters;
    return cjk ? counts.cjkCharacters : counts.words;
}

int countLength(int language, QStringView text)
{
    return lengthOf(language, countText(text));
}
