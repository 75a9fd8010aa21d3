// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/languagetable.h"

#include <gtest/gtest.h>

namespace {

struct DisplayCase
{
    const char *name;
    int charset;
    std::string text;
    std::string display;
};

const DisplayCase Cases[] = {
    {"empty western", 0, "", ""},
    {"empty russian", 204, "", ""},
    {"empty chinese", 134, "", ""},
    {"ascii and spaces pass", 0, "A b-1, (x)/y ...", "A b-1, (x)/y ..."},
    {"cafe", 0, "caf\xE9", "caf\xA8\xA6"},
    {"strasse", 0, "Stra\xDF" "e", "Strasse"},
    {"naive", 0, "na\xEFve", "naive"},
    {"capital umlaut", 0, "\xD6l", "Ol"},
    {"small umlaut", 0, "sch\xF6n", "schoen"},
    {"u umlaut", 0, "\xFC" "ber", "\xA8\xB9" "ber"},
    {"curly quotes vanish", 0, "\x93quoted\x94", "quoted"},
    {"ellipsis vanishes", 0, "wait\x85", "wait"},
    {"one half", 0, "\xBD", "12"},
    {"guillemets become book marks", 0, "\xAB" "a\xBB", "\xA1\xB6" "a\xA1\xB7"},
    {"russian example", 204, "\xC4\xE0 \xED\xE5\xF2", "\xA7\xA5\xA7\xD1\xA1\xA1\xA7\xDF\xA7\xD6\xA7\xE4"},
    {"russian keeps ascii", 204, "A1,b.", "A1,b."},
    {"russian yo", 204, "\xA8\xB8", "\xA7\xA7\xA7\xD7"},
    {"russian guillemets and numero vanish", 204, "\xAB\xB9 5\xBB", "\xA1\xA1" "5"},
    {"russian drops other cyrillic", 204, "\xA1\xA2\xAA\xAF\xBA\xBF", ""},
    {"chinese passes byte for byte", 134, "\xB1\xBE \xCE\xC4 \xFF\x80", "\xB1\xBE \xCE\xC4 \xFF\x80"},
    {"other charset passes", 1, "caf\xE9 \xC4", "caf\xE9 \xC4"},
    {"negative charset passes", -1, "\xE9", "\xE9"},
    {"charset 128 passes", 128, "\x82\xA0", "\x82\xA0"},
};

TEST(DisplayText, WorkedExamplesAndEdgeCases)
{
    for (const DisplayCase &c : Cases)
        EXPECT_EQ(toDisplayText(c.charset, c.text), c.display) << c.name;
}

TEST(DisplayText, InPlaceGivesTheSameResult)
{
    for (const DisplayCase &c : Cases) {
        std::string text = c.text;
        text = toDisplayText(c.charset, text);
        EXPECT_EQ(text, c.display) << c.name;
    }
}

// The Western table by ranges of input bytes.
struct WesternRange
{
    int first;
    int last;
    std::string_view display;
};

const WesternRange Western[] = {
    {0x80, 0x80, "E"}, {0x81, 0xA0, ""}, {0xA1, 0xA1, "j"}, {0xA2, 0xA2, "c"}, {0xA3, 0xA3, "L"},
    {0xA4, 0xA4, "*"}, {0xA5, 0xA5, "\xA3\xA4"}, {0xA6, 0xA6, "|"}, {0xA7, 0xA7, "S"},
    {0xA8, 0xA8, "\""}, {0xA9, 0xA9, "C"}, {0xAA, 0xAA, ""}, {0xAB, 0xAB, "\xA1\xB6"},
    {0xAC, 0xAD, "-"}, {0xAE, 0xAE, "R"}, {0xAF, 0xAF, "-"}, {0xB0, 0xB0, "o"},
    {0xB1, 0xB1, "\xA1\xC0"}, {0xB2, 0xB2, "2"}, {0xB3, 0xB3, "3"}, {0xB4, 0xB4, "`"},
    {0xB5, 0xB5, "\xA6\xCC"}, {0xB6, 0xB6, ""}, {0xB7, 0xB7, "\xA1\xA4"}, {0xB8, 0xB8, ""},
    {0xB9, 0xB9, "1"}, {0xBA, 0xBA, "o"}, {0xBB, 0xBB, "\xA1\xB7"}, {0xBC, 0xBC, "14"},
    {0xBD, 0xBD, "12"}, {0xBE, 0xBE, "34"}, {0xBF, 0xBF, "?"}, {0xC0, 0xC5, "A"},
    {0xC6, 0xC6, "AE"}, {0xC7, 0xC7, "C"}, {0xC8, 0xCB, "E"}, {0xCC, 0xCF, "I"}, {0xD0, 0xD0, "D"},
    {0xD1, 0xD1, "N"}, {0xD2, 0xD6, "O"}, {0xD7, 0xD7, "x"}, {0xD8, 0xD8, "O"}, {0xD9, 0xDC, "U"},
    {0xDD, 0xDD, "Y"}, {0xDE, 0xDE, "b"}, {0xDF, 0xDF, "ss"}, {0xE0, 0xE0, "\xA8\xA4"},
    {0xE1, 0xE1, "\xA8\xA2"}, {0xE2, 0xE2, "\xA8\xA1"}, {0xE3, 0xE3, "a"}, {0xE4, 0xE4, "ae"},
    {0xE5, 0xE5, "a"}, {0xE6, 0xE6, "ae"}, {0xE7, 0xE7, "c"}, {0xE8, 0xE8, "\xA8\xA8"},
    {0xE9, 0xE9, "\xA8\xA6"}, {0xEA, 0xEA, "\xA8\xBA"}, {0xEB, 0xEB, "e"}, {0xEC, 0xEC, "\xA8\xAC"},
    {0xED, 0xED, "\xA8\xAA"}, {0xEE, 0xEE, "\xA8\xA9"}, {0xEF, 0xEF, "i"}, {0xF0, 0xF0, "d"},
    {0xF1, 0xF1, "n"}, {0xF2, 0xF2, "\xA8\xB0"}, {0xF3, 0xF3, "\xA8\xAE"}, {0xF4, 0xF5, "o"},
    {0xF6, 0xF6, "oe"}, {0xF7, 0xF7, "/"}, {0xF8, 0xF8, "o"}, {0xF9, 0xF9, "\xA8\xB4"},
    {0xFA, 0xFA, "\xA8\xB2"}, {0xFB, 0xFB, "\xA8\xB1"}, {0xFC, 0xFC, "\xA8\xB9"}, {0xFD, 0xFF, ""},
};

TEST(DisplayText, WesternTableCoversEveryHighByte)
{
    int covered = 0;
    for (const WesternRange &range : Western) {
        for (int b = range.first; b <= range.last; ++b, ++covered) {
            const std::string text(1, char(b));
            EXPECT_EQ(toDisplayText(ANSI_CHARSET, text), range.display) << std::hex << b;
        }
    }
    EXPECT_EQ(covered, 128);
}

// GB2312 row 7: А..Е, Ё, Ж..Я in A7 A1..A7 C1; а..е, ё, ж..я in A7 D1..A7 F1.
std::string russianDisplay(int b)
{
    auto cell = [](int c) { return std::string{'\xA7', char(c)}; };
    if (b >= 0xC0 && b <= 0xC5) return cell(0xA1 + b - 0xC0);
    if (b == 0xA8) return cell(0xA7);
    if (b >= 0xC6 && b <= 0xDF) return cell(0xA8 + b - 0xC6);
    if (b >= 0xE0 && b <= 0xE5) return cell(0xD1 + b - 0xE0);
    if (b == 0xB8) return cell(0xD7);
    if (b >= 0xE6) return cell(0xD8 + b - 0xE6);
    return {};
}

TEST(DisplayText, CyrillicTableCoversEveryHighByte)
{
    for (int b = 0x80; b <= 0xFF; ++b)
        EXPECT_EQ(toDisplayText(RUSSIAN_CHARSET, std::string(1, char(b))), russianDisplay(b)) << std::hex << b;
    EXPECT_EQ(toDisplayText(RUSSIAN_CHARSET, "\xDF\xFF"), "\xA7\xC1\xA7\xF1"); // Я я
}

TEST(DisplayText, AsciiPassesInEveryCharsetButRussianSpace)
{
    for (int b = 0; b < 0x80; ++b) {
        const std::string text(1, char(b));
        EXPECT_EQ(toDisplayText(ANSI_CHARSET, text), text);
        EXPECT_EQ(toDisplayText(GB2312_CHARSET, text), text);
        EXPECT_EQ(toDisplayText(RUSSIAN_CHARSET, text), b == ' ' ? "\xA1\xA1" : text);
    }
}

TEST(DisplayText, BytesAreConvertedWithoutContext)
{
    // A result never depends on the neighbouring bytes: the whole equals the parts joined.
    const std::string text = "\xE9\xA1\xAD\xC4 a\xFC\xDF";
    for (int charset : {0, 134, 204}) {
        std::string joined;
        for (char c : text)
            joined += toDisplayText(charset, std::string(1, c));
        EXPECT_EQ(toDisplayText(charset, text), joined) << charset;
    }
}

} // namespace
