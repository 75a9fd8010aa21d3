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

int countLength(QStringView text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size();) {
        if (startsWord(text[i])) {
            ++count;
            i = wordEnd(text, i);
        } else {
            count += isCjkCharacter(text[i]) ? 1 : 0;
            ++i;
        }
    }
    return count;
}
