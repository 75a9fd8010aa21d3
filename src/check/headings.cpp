// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/headings.h"

#include "check/lengthcount.h"

namespace {

constexpr int MostWords = 4;
constexpr int MostCjkCharacters = 8;

bool endsSentence(QChar ch)
{
    return ch == u'.' || ch == u'!' || ch == u'?' || ch == u'\u3002' || ch == u'\uFF0E' || ch == u'\uFF01'
           || ch == u'\uFF1F';
}

bool isColon(QChar ch)
{
    return ch == u':' || ch == u'\uFF1A';
}

// The heading that starts at `from`, if one does.
bool headingAt(QStringView text, qsizetype from, HeadingSpan &span)
{
    if (from >= text.size() || !(text[from].isUpper() || isCjkCharacter(text[from])))
        return false;
    const bool cjk = isCjkCharacter(text[from]);
    int words = 1;
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (isColon(ch)) {
            qsizetype nameEnd = i;
            while (nameEnd > from && text[nameEnd - 1].isSpace()) // French "Objectif :"
                --nameEnd;
            if (nameEnd == from || (!cjk && i + 1 < text.size() && !text[i + 1].isSpace()))
                return false; // "10:30", a ratio, an address
            span = {int(from), int(i + 1 - from), int(nameEnd - from)};
            return true;
        }
        if (cjk ? !isCjkCharacter(ch) || i - from >= MostCjkCharacters : endsSentence(ch) || isCjkText(ch))
            return false;
        if (!cjk && ch.isSpace() && i + 1 < text.size() && !text[i + 1].isSpace() && !isColon(text[i + 1])
            && ++words > MostWords)
            return false;
    }
    return false;
}

} // namespace

QList<HeadingSpan> findHeadings(QStringView text)
{
    QList<HeadingSpan> headings;
    bool sentenceStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch.isSpace())
            continue;
        HeadingSpan span;
        if (sentenceStart && headingAt(text, i, span)) {
            headings += span;
            i += span.length - 1;
            sentenceStart = false;
            continue;
        }
        // A Chinese full stop ends a sentence with no space after it.
        sentenceStart = endsSentence(ch) && (isCjkText(ch) || i + 1 == text.size() || text[i + 1].isSpace());
    }
    return headings;
}
