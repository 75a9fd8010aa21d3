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

/// One of the seven languages. Labels are bytes in the row's code page.
struct LanguageRow
{
    std::string_view fileStem;
    std::string_view sampleLabel;
    std::string_view keywordsLabel;
    uint8_t fontSize;
    uint8_t charset;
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

/// The row whose file stem is `stem`, or -1.
int languageByStem(std::string_view stem);
