// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/spellwords.h"

#include <QSet>

namespace {

bool isApostrophe(QChar c)
{
    return c == u'\'' || c == u'\u2019';
}

bool isWordPart(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

// Units and symbols that stand after numbers in abstracts; a dictionary knows few of them.
bool isUnit(QStringView word)
{
    // Views of literals: looking a word up allocates nothing, as it runs for every word on every edit.
    static const QSet<QStringView> units = {
        u"mg",   u"kg",   u"µg",  u"μg",  u"ng",  u"ml",  u"mL",  u"dL",  u"µL",   u"μL",   u"mmol", u"µmol",
        u"μmol", u"nmol", u"mol", u"mm",  u"cm",  u"km",  u"µm",  u"μm",  u"nm",   u"ms",   u"µs",   u"μs",
        u"ns",   u"min",  u"Hz",  u"kHz", u"MHz", u"GHz", u"Pa",  u"kPa", u"MPa",  u"GPa",  u"mV",   u"kV",
        u"kW",   u"MW",   u"kWh", u"kJ",  u"dB",  u"ppm", u"ppb", u"mA",  u"kcal", u"mmHg", u"bpm",  u"rpm",
    };
    return units.contains(word);
}

bool leaveOut(QStringView word)
{
    if (word.size() < 2 || isUnit(word))
        return true;
    bool hasLower = false;
    for (const QChar c : word) {
        if (c.isDigit())
            return true;
        hasLower = hasLower || c.isLower();
    }
    return !hasLower; // "DNA", "ВОЗ"
}

} // namespace

QList<WordRange> wordsToCheck(QStringView text)
{
    QList<WordRange> words;
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        if (!isWordPart(text[i])) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        // An apostrophe inside a word belongs to it (l’effet, don't); a hyphen ends a part.
        while (i < size && (isWordPart(text[i]) || (isApostrophe(text[i]) && i + 1 < size && isWordPart(text[i + 1]))))
            ++i;
        const QStringView word = text.mid(start, i - start);
        if (!leaveOut(word))
            words.append({start, i - start});
    }
    return words;
}

QString normalizedWord(QStringView word)
{
    QString normal = word.toString().toLower();
    normal.replace(u'\u2019', u'\'');
    return normal;
}
