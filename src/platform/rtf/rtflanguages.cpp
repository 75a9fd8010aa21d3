// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rtf/rtflanguages.h"

#include "data/languagetable.h"

#include <array>

namespace {

struct LanguageCode
{
    int code;    ///< what the writer writes
    int primary; ///< the low ten bits that every region of the language shares
};

// By row of the language table.
constexpr std::array<LanguageCode, LanguageCount> Codes{{
    {2052, 0x04}, // Chinese (PRC)
    {1033, 0x09}, // English (United States)
    {1036, 0x0C}, // French (France)
    {1031, 0x07}, // German (Germany)
    {1041, 0x11}, // Japanese
    {1049, 0x19}, // Russian
    {3082, 0x0A}, // Spanish (Spain, modern sort)
}};

} // namespace

namespace RtfLanguages {

int codeOf(int language)
{
    return isLanguage(language) ? Codes[size_t(language)].code : -1;
}

int languageOf(int code)
{
    if (code <= 0 || code > 0xFFFF)
        return -1;
    for (int language = 0; language < LanguageCount; ++language)
        if (Codes[size_t(language)].primary == (code & 0x3FF))
            return language;
    return -1;
}

} // namespace RtfLanguages
