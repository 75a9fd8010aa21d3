// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/languagetable.h"

const std::array<LanguageRow, LanguageCount> LanguageTable = {{
    {"chinese", "\xC0\xFD\xC8\xE7:", "\xB9\xD8\xBC\xFC\xB4\xCA\xA3\xBA", 11, GB2312_CHARSET},
    {"english", "Sample:", "Key words:", 10, ANSI_CHARSET},
    {"french", "Par exemple:", "Mots-cl\xE9s\xA0:", 10, ANSI_CHARSET},
    {"german", "Beispiele:", "Schl\xFCssel" "w\xF6rter:", 10, ANSI_CHARSET},
    {"japanese", "\xB9\xA0\xC0\xFD:", "\xA5\xAD\xA9\x60\xA5\xEF\xA9\x60\xA5\xC9\xA3\xBA", 12, GB2312_CHARSET},
    {"russian", "\xCF\xF0\xE8\xEC\xE5\xF0:", "\xCA\xEB\xFE\xF7\xE5\xE2\xFB\xE5 \xF1\xEB\xEE\xE2\xE0:", 10,
     RUSSIAN_CHARSET},
    {"spanish", "Por ejemplo:", "Palabras clave:", 10, ANSI_CHARSET},
}};

int languageByStem(std::string_view stem)
{
    for (int row = 0; row < LanguageCount; ++row)
        if (LanguageTable[row].fileStem == stem)
            return row;
    return -1;
}

namespace {

// Display form of the Windows-1252 bytes 0x80 to 0xFF; "" drops the byte.
constexpr std::array<std::string_view, 128> WesternTable = {
    // 0x80 to 0x9F: the euro sign, then quotation marks, dashes, daggers and the like
    "E", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    // 0xA0 to 0xAF
    "", "j", "c", "L", "*", "\xA3\xA4", "|", "S", "\"", "C", "", "\xA1\xB6", "-", "-", "R", "-",
    // 0xB0 to 0xBF
    "o", "\xA1\xC0", "2", "3", "`", "\xA6\xCC", "", "\xA1\xA4", "", "1", "o", "\xA1\xB7", "14", "12", "34", "?",
    // 0xC0 to 0xCF
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
    // 0xD0 to 0xDF
    "D", "N", "O", "O", "O", "O", "O", "x", "O", "U", "U", "U", "U", "Y", "b", "ss",
    // 0xE0 to 0xEF
    "\xA8\xA4", "\xA8\xA2", "\xA8\xA1", "a", "ae", "a", "ae", "c",
    "\xA8\xA8", "\xA8\xA6", "\xA8\xBA", "e", "\xA8\xAC", "\xA8\xAA", "\xA8\xA9", "i",
    // 0xF0 to 0xFF
    "d", "n", "\xA8\xB0", "\xA8\xAE", "o", "o", "oe", "/",
    "o", "\xA8\xB4", "\xA8\xB2", "\xA8\xB1", "\xA8\xB9", "", "", "",
};

// GB2312 row 7 holds the Russian alphabet in order, with Ё/ё after Е/е.
std::string cyrillicDisplay(unsigned char b)
{
    auto gb = [](int cell) { return std::string{'\xA7', static_cast<char>(cell)}; };
    if (b >= 0xC0 && b <= 0xC5) return gb(0xA1 + (b - 0xC0));
    if (b == 0xA8) return gb(0xA7);
    if (b >= 0xC6 && b <= 0xDF) return gb(0xA8 + (b - 0xC6));
    if (b >= 0xE0 && b <= 0xE5) return gb(0xD1 + (b - 0xE0));
    if (b == 0xB8) return gb(0xD7);
    if (b >= 0xE6) return gb(0xD8 + (b - 0xE6));
    return {};
}

} // namespace

std::string toDisplayText(int charset, std::string text)
{
    if (charset != ANSI_CHARSET && charset != RUSSIAN_CHARSET)
        return text;
    std::string result;
    result.reserve(text.size() * 2);
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (charset == RUSSIAN_CHARSET && b == ' ')
            result += "\xA1\xA1"; // the ideographic space keeps Cyrillic words apart
        else if (b < 0x80)
            result += c;
        else if (charset == ANSI_CHARSET)
            result += WesternTable[b - 0x80];
        else
            result += cyrillicDisplay(b);
    }
    return result;
}
