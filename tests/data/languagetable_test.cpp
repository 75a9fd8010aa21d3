// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/languagetable.h"

#include <gtest/gtest.h>

namespace {

struct RowCase
{
    int row;
    std::string_view stem;
    std::string_view sample;
    std::string_view keywords;
    int fontSize;
    int charset;
};

const RowCase Rows[] = {
    {0, "chinese", "\xC0\xFD\xC8\xE7\x3A", "\xB9\xD8\xBC\xFC\xB4\xCA\xA3\xBA", 11, 134},
    {1, "english", "Sample:", "Key words:", 10, 0},
    {2, "french", "Par exemple:", "\x4D\x6F\x74\x73\x2D\x63\x6C\xE9\x73\xA0\x3A", 10, 0},
    {3, "german", "Beispiele:", "\x53\x63\x68\x6C\xFC\x73\x73\x65\x6C\x77\xF6\x72\x74\x65\x72\x3A", 10, 0},
    {4, "japanese", "\xB9\xA0\xC0\xFD\x3A", "\xA5\xAD\xA9\x60\xA5\xEF\xA9\x60\xA5\xC9\xA3\xBA", 12, 134},
    {5, "russian", "\xCF\xF0\xE8\xEC\xE5\xF0\x3A", "\xCA\xEB\xFE\xF7\xE5\xE2\xFB\xE5\x20\xF1\xEB\xEE\xE2\xE0\x3A", 10,
     204},
    {6, "spanish", "Por ejemplo:", "Palabras clave:", 10, 0},
};

TEST(LanguageTable, RowsHoldTheirBytes)
{
    for (const RowCase &c : Rows) {
        SCOPED_TRACE(c.stem);
        const LanguageRow &row = LanguageTable[c.row];
        EXPECT_EQ(row.fileStem, c.stem);
        EXPECT_EQ(row.sampleLabel, c.sample);
        EXPECT_EQ(row.keywordsLabel, c.keywords);
        EXPECT_EQ(row.fontSize, c.fontSize);
        EXPECT_EQ(row.charset, c.charset);
        EXPECT_EQ(languageByStem(c.stem), c.row);
    }
}

TEST(LanguageTable, StemsAreMatchedExactly)
{
    for (std::string_view stem : {"", "English", "english.lib", " english", "korean"})
        EXPECT_EQ(languageByStem(stem), -1) << stem;
}

TEST(LanguageTable, OnlyCharset134IsDoubleByte)
{
    EXPECT_TRUE(isDoubleByte(GB2312_CHARSET));
    for (int charset : {0, 1, 128, 133, 135, 204, -134})
        EXPECT_FALSE(isDoubleByte(charset)) << charset;
    // Japanese shares the Chinese character set and so its kind.
    EXPECT_TRUE(isDoubleByte(LanguageTable[4].charset));
    EXPECT_TRUE(isDoubleByte(LanguageTable[0].charset));
}

} // namespace
