// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/languagetable.h"

#include <QString>
#include <QStringList>

#include <string_view>

/// A UTF-8 text of the language table (a name, a file stem, a dictionary) as a QString.
inline QString tableText(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

/// A language's file stem ("french"), as the command line and the targets files name it;
/// empty for a number that is no row.
inline QString fileStemOf(int language)
{
    return isLanguage(language) ? tableText(LanguageTable[language].fileStem) : QString();
}

/// A language's English name ("French"); empty for a number that is no row.
inline QString englishNameOf(int language)
{
    return isLanguage(language) ? tableText(LanguageTable[language].englishName) : QString();
}

/// A language's name in its own language ("Français"), as the windows show it; empty for a
/// number that is no row.
inline QString nativeNameOf(int language)
{
    return isLanguage(language) ? tableText(LanguageTable[language].nativeName) : QString();
}

/// Every language's file stem, in the table's order: "chinese, english, ..., spanish".
inline QString fileStemList()
{
    QStringList stems;
    for (int language = 0; language < LanguageCount; ++language)
        stems += fileStemOf(language);
    return stems.join(QStringLiteral(", "));
}
