// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/languagefont.h"

#include "data/languagetable.h"
#include "platform/widgets/fonts.h"

#include <QFont>

QFont languageFont(int language, int pointSize)
{
    const std::string_view face = LanguageTable[size_t(isLanguage(language) ? language : Language::English)].face;
    QFont font;
    font.setFamilies(installedFaces({QString::fromUtf8(face.data(), qsizetype(face.size()))}));
    font.setPointSize(pointSize);
    return font;
}

int languageOfCharset(int charset, int language)
{
    if (isLanguage(language) && LanguageTable[size_t(language)].charset == charset)
        return language;
    for (int row = 0; row < LanguageCount; ++row)
        if (LanguageTable[size_t(row)].charset == charset)
            return row;
    return Language::English;
}
