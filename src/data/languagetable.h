// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Windows font character set values; they also name the code page of a language's texts.
inline constexpr int ANSI_CHARSET = 0;      // Windows-1252
inline constexpr int GB2312_CHARSET = 134;  // GBK (code page 936)
inline constexpr int RUSSIAN_CHARSET = 204; // Windows-1251

/// Rows of the language table by name.
namespace Language {
enum : int { Chinese, English, French, German, Japanese, Russian, Spanish };
}

/// What a language's length is counted in.
enum class LengthUnit : uint8_t { Words, Characters };

/// The names (file stems of .aff and .dic) that one dictionary may be installed under, the
/// first found taken; unused entries are empty.
using DictionaryNames = std::array<std::string_view, 2>;

/// One of the seven languages. Labels are bytes in the row's code page; names are UTF-8.
struct LanguageRow
{
    std::string_view fileStem;
    std::string_view sampleLabel;
    std::string_view keywordsLabel;
    uint8_t fontSize;
    uint8_t charset;
    std::string_view englishName; ///< "French": what headings and comments of exports name
    std::string_view nativeName;  ///< "Français": what the windows name
    /// The dictionaries that spelling loads, all of them; none for a language that is not
    /// spell checked. A word is right when any of them knows it.
    std::array<DictionaryNames, 2> dictionaries;
    std::array<std::string_view, 2> dictionaryPackages; ///< the Debian packages that install them
    LengthUnit lengthUnit;                              ///< of the length targets and the check
};

inline constexpr int LanguageCount = 7;

/// Rows 0 to 6: Chinese, English, French, German, Japanese, Russian, Spanish.
extern const std::array<LanguageRow, LanguageCount> LanguageTable;

/// The one rule for the kind of a language: 134 writes characters without spaces,
/// every other value is a word language.
constexpr bool isDoubleByte(int charset)
{
    return charset == GB2312_CHARSET;
}

/// Whether `language` is a row of the table.
constexpr bool isLanguage(int language)
{
    return language >= 0 && language < LanguageCount;
}

/// The row whose file stem is `stem`, or -1.
int languageByStem(std::string_view stem);
