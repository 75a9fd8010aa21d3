// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/frenchelision.h"

#include "platform/core/frenchnoelision.h"

#include <initializer_list>

namespace {

constexpr QChar Apostrophe = u'\u2019';

bool isOneOf(QStringView word, std::initializer_list<const char16_t *> list)
{
    for (const char16_t *item : list)
        if (word == QStringView(item))
            return true;
    return false;
}

bool isVowel(QChar ch)
{
    static const QString vowels = QStringLiteral(
        "aeiouy\u00E0\u00E2\u00E4\u00E6\u00E9\u00E8\u00EA\u00EB\u00EE\u00EF\u00F4\u00F6\u0153\u00F9\u00FB\u00FC\u00FF");
    return vowels.contains(ch.toLower());
}

bool isJoiner(QChar ch)
{
    return ch == u'-' || ch == u'\'' || ch == Apostrophe;
}

// The word at the start of `text`: letters with their inner hyphens and apostrophes.
// Empty when `text` starts otherwise, or when a digit follows the letters ("A4", "H2O"),
// which makes a code that is read letter by letter.
QStringView leadingWord(QStringView text)
{
    qsizetype end = 0;
    while (end < text.size()
           && (text[end].isLetter()
               || (end > 0 && isJoiner(text[end]) && end + 1 < text.size() && text[end + 1].isLetter())))
        ++end;
    if (end < text.size() && text[end].isDigit())
        return {};
    return text.first(end);
}

bool isListed(QStringView word)
{
    return refusesElision(word) || refusesElision(word.toString().toLower());
}

// Whether a word of two letters or more lets the word before it elide.
bool takesElision(QStringView word)
{
    const QChar first = word[0];
    if (first == u'H')
        return false; // a name or a title: whether its h is aspirated is not ours to guess
    if (first != u'h' && !isVowel(first))
        return false;
    // A y before a vowel sounds as a consonant (yoga, yéti), but for yeux and yeuse.
    if (first.toLower() == u'y' && isVowel(word[1]) && !word.startsWith(u"yeu", Qt::CaseInsensitive))
        return false;
    const qsizetype hyphen = word.indexOf(u'-');
    return !isListed(word) && !(hyphen > 0 && isListed(word.first(hyphen)));
}

} // namespace

QString elidedBefore(QStringView fixed, QStringView next)
{
    const QString lower = fixed.toString().toLower();
    // The word as written, or with a capital at the start of a sentence; "DE" stays.
    if (fixed.isEmpty() || fixed.sliced(1) != QStringView(lower).sliced(1))
        return {};
    const bool queLike = isOneOf(lower, {u"que", u"lorsque", u"puisque", u"jusque"});
    const bool pronoun = isOneOf(lower, {u"ne", u"se", u"je", u"me", u"te"});
    const bool si = lower == u"si";
    if (!queLike && !pronoun && !si && !isOneOf(lower, {u"de", u"le", u"la"}))
        return {};

    const QStringView word = leadingWord(next);
    bool elides = false;
    if (word.isEmpty())
        elides = false;
    else if (si)
        elides = word == u"il" || word == u"ils";
    else if (word.size() == 1)
        elides = (queLike && word == u"\u00E0") || (pronoun && word == u"y") || (lower == u"ne" && word == u"a");
    else
        elides = takesElision(word);
    return elides ? fixed.chopped(1).toString() + Apostrophe : QString();
}
