// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/lengthcount.h"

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

namespace {

// Runs of Latin, Cyrillic or other letters and digits (with inner joiners kept inside)
// count one each, and so does each Han character or kana: in a word language that is its
// words, in Chinese and Japanese its characters.
int countUnits(QStringView text)
{
    int count = 0;
    bool inRun = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        const bool cjk = isCjkCharacter(ch);
        if (!cjk && isWordCharacter(ch)) {
            count += inRun ? 0 : 1;
            inRun = true;
        } else if (!(inRun && isInnerJoiner(ch) && i + 1 < text.size() && isWordCharacter(text[i + 1])
                     && !isCjkCharacter(text[i + 1]))) {
            inRun = false;
            count += cjk ? 1 : 0;
        }
    }
    return count;
}

} // namespace

int countWords(QStringView text)
{
    return countUnits(text);
}

int countCharacters(QStringView text)
{
    return countUnits(text);
}

int countLength(QStringView text, bool doubleByte)
{
    return doubleByte ? countCharacters(text) : countWords(text);
}
