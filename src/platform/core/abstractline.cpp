// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/abstractline.h"

#include "data/languagetable.h"
#include "platform/core/codepage.h"

#include <algorithm>
#include <array>

namespace {

bool isColon(QChar c)
{
    return c == u':' || c == u'\uFF1A';
}

// Spaces and hyphens inside a label are left out when labels are compared.
bool isLabelFiller(QChar c)
{
    return c.isSpace() || c == u'-' || c == u'\u2010' || c == u'\u2011';
}

// The key-words label of each language as it is compared: case-folded, without its colon,
// spaces and hyphens ("keywords", "motsclés", "关键词"). Made once, as every line asks.
const QString &labelKey(int language)
{
    static const std::array<QString, LanguageCount> keys = [] {
        std::array<QString, LanguageCount> labels;
        for (int row = 0; row < LanguageCount; ++row)
            for (const QChar c : CodePage::toUnicode(LanguageTable[row].charset, LanguageTable[row].keywordsLabel))
                if (!isColon(c) && !isLabelFiller(c))
                    labels[row] += c.toCaseFolded();
        return labels;
    }();
    return keys[language];
}

} // namespace

int keywordsStart(int language, QStringView text)
{
    if (!isLanguage(language))
        return -1;
    const QString &key = labelKey(language);
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    for (const QChar c : key) {
        while (i < text.size() && isLabelFiller(text[i]))
            ++i;
        if (i == text.size() || text[i].toCaseFolded() != c)
            return -1;
        ++i;
    }
    const bool ends = i == text.size() || isColon(text[i]) || text[i].isSpace();
    if (!ends && !isDoubleByte(LanguageTable[language].charset))
        return -1;
    while (i < text.size() && (isColon(text[i]) || text[i].isSpace()))
        ++i;
    return int(i);
}

AbstractLine abstractLine(int language, int position, const QString &text)
{
    const int start = keywordsStart(language, text);
    return {language, position, text, start >= 0, std::max(start, 0), {{0, int(text.size()), language}}};
}
