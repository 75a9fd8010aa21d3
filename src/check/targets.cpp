// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/targets.h"

namespace {

Targets uniform(int words, int characters, bool charactersAbout)
{
    Targets targets;
    for (int row = 0; row < LanguageCount; ++row) {
        const bool characterCounted = LanguageTable[row].lengthUnit == LengthUnit::Characters;
        targets[row].maximum = characterCounted ? characters : words;
        targets[row].about = characterCounted && charactersAbout;
    }
    return targets;
}

} // namespace

bool LengthTarget::reached(int count) const
{
    if (count < minimum)
        return false;
    if (!about)
        return count <= maximum;
    // Within 10 % of the figure, worked in whole numbers: 360 to 440 for about 400.
    return count * 10 >= maximum * 9 && count * 10 <= maximum * 11;
}

int LengthTarget::countOf(int language, const TextCounts &counts) const
{
    switch (unitOf(*this, language)) {
    case CountUnit::Own:
    case CountUnit::Words:
        return counts.words;
    case CountUnit::Characters:
        return counts.cjkCharacters;
    case CountUnit::CharactersWithoutPunctuation:
        return counts.cjkWithoutPunctuation;
    case CountUnit::PrintedCharacters:
        return counts.characters;
    case CountUnit::CharactersWithoutSpaces:
        return counts.charactersWithoutSpaces;
    }
    return counts.words;
}

Targets paperTargets()
{
    // GB/T 7713.2-2022 asks for about so many characters, not at most.
    return uniform(249, 400, true);
}

Targets thesisTargets()
{
    return uniform(499, 1000, false);
}

Targets targetsOfSet(const QString &folder)
{
    return readTargetsOfSet(folder).targets;
}

QString targetsErrorText(const TargetsError &error)
{
    return QStringLiteral("%1:%2: %3")
        .arg(QString::fromLatin1(TargetsFileName), QString::number(error.line), error.message);
}

QString describeTarget(const LengthTarget &target)
{
    if (target.about)
        return target.minimum > 0 ? QStringLiteral("about %1, at least %2").arg(target.maximum).arg(target.minimum)
                                  : QStringLiteral("about %1").arg(target.maximum);
    if (target.minimum > 0)
        return QStringLiteral("%1\u2013%2").arg(target.minimum).arg(target.maximum);
    return QStringLiteral("at most %1").arg(target.maximum);
}

CountUnit unitOf(const LengthTarget &target, int language)
{
    if (target.unit != CountUnit::Own)
        return target.unit;
    const bool characters = isLanguage(language) && LanguageTable[language].lengthUnit == LengthUnit::Characters;
    return characters ? CountUnit::Characters : CountUnit::Words;
}

QString unitName(CountUnit unit, int count)
{
    switch (unit) {
    case CountUnit::Own:
    case CountUnit::Words:
        return count == 1 ? QStringLiteral("word") : QStringLiteral("words");
    case CountUnit::Characters:
        return QStringLiteral("characters");
    case CountUnit::CharactersWithoutPunctuation:
        return QStringLiteral("characters without punctuation");
    case CountUnit::PrintedCharacters:
        return QStringLiteral("printed characters");
    case CountUnit::CharactersWithoutSpaces:
        return QStringLiteral("characters without spaces");
    }
    return {};
}

QString unitKeyword(CountUnit unit)
{
    switch (unit) {
    case CountUnit::Own:
        return {};
    case CountUnit::Words:
        return QStringLiteral("words");
    case CountUnit::Characters:
        return QStringLiteral("characters");
    case CountUnit::CharactersWithoutPunctuation:
        return QStringLiteral("characters-without-punctuation");
    case CountUnit::PrintedCharacters:
        return QStringLiteral("printed-characters");
    case CountUnit::CharactersWithoutSpaces:
        return QStringLiteral("characters-without-spaces");
    }
    return {};
}
