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
    static const QSet<QString> units = {
        QStringLiteral("mg"),   QStringLiteral("kg"),   QStringLiteral("µg"),   QStringLiteral("μg"),
        QStringLiteral("ng"),   QStringLiteral("ml"),   QStringLiteral("mL"),   QStringLiteral("dL"),
        QStringLiteral("µL"),   QStringLiteral("μL"),   QStringLiteral("mmol"), QStringLiteral("µmol"),
        QStringLiteral("μmol"), QStringLiteral("nmol"), QStringLiteral("mol"),  QStringLiteral("mm"),
        QStringLiteral("cm"),   QStringLiteral("km"),   QStringLiteral("µm"),   QStringLiteral("μm"),
        QStringLiteral("nm"),   QStringLiteral("ms"),   QStringLiteral("µs"),   QStringLiteral("μs"),
        QStringLiteral("ns"),   QStringLiteral("min"),  QStringLiteral("Hz"),   QStringLiteral("kHz"),
        QStringLiteral("MHz"),  QStringLiteral("GHz"),  QStringLiteral("Pa"),   QStringLiteral("kPa"),
        QStringLiteral("MPa"),  QStringLiteral("GPa"),  QStringLiteral("mV"),   QStringLiteral("kV"),
        QStringLiteral("kW"),   QStringLiteral("MW"),   QStringLiteral("kWh"),  QStringLiteral("kJ"),
        QStringLiteral("dB"),   QStringLiteral("ppm"),  QStringLiteral("ppb"),  QStringLiteral("mA"),
        QStringLiteral("kcal"), QStringLiteral("mmHg"), QStringLiteral("bpm"),  QStringLiteral("rpm"),
    };
    return units.contains(word.toString());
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
