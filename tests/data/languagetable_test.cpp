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
    {Language::Chinese, "chinese", "\xC0\xFD\xC8\xE7\x3A", "\xB9\xD8\xBC\xFC\xB4\xCA\xA3\xBA", 11, 134},
    {Language::English, "english", "Sample:", "Key words:", 10, 0},
    {Language::French, "french", "Par exemple:", "\x4D\x6F\x74\x73\x2D\x63\x6C\xE9\x73\xA0\x3A", 10, 0},
    {Language::German, "german", "Beispiele:", "\x53\x63\x68\x6C\xFC\x73\x73\x65\x6C\x77\xF6\x72\x74\x65\x72\x3A", 10,
     0},
    {Language::Japanese, "japanese", "\xB9\xA0\xC0\xFD\x3A", "\xA5\xAD\xA9\x60\xA5\xEF\xA9\x60\xA5\xC9\xA3\xBA", 12,
     134},
    {Language::Russian, "russian", "\xCF\xF0\xE8\xEC\xE5\xF0\x3A",
     "\xCA\xEB\xFE\xF7\xE5\xE2\xFB\xE5\x20\xF1\xEB\xEE\xE2\xE0\x3A", 10, 204},
    {Language::Spanish, "spanish", "Por ejemplo:", "Palabras clave:", 10, 0},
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

TEST(LanguageTable, RowsAreNumberedAsTheLanguageListsOfTheMainWindow)
{
    const int rows[] = {Language::Chinese,  Language::English, Language::French, Language::German,
                        Language::Japanese, Language::Russian, Language::Spanish};
    for (int n = 0; n < LanguageCount; ++n)
        EXPECT_EQ(rows[n], n);
}

struct NamesCase
{
    int row;
    std::string_view english;
    std::string_view native;
    LengthUnit unit;
    std::string_view firstDictionary; ///< its first name; empty when not spell checked
    std::string_view firstPackage;
};

TEST(LanguageTable, RowsNameTheirLanguageUnitAndDictionaries)
{
    const NamesCase cases[] = {
        {Language::Chinese, "Chinese", "\u4E2D\u6587", LengthUnit::Characters, "", ""},
        {Language::English, "English", "English", LengthUnit::Words, "en_US", "hunspell-en-us"},
        {Language::French, "French", "Fran\u00E7ais", LengthUnit::Words, "fr_FR", "hunspell-fr"},
        {Language::German, "German", "Deutsch", LengthUnit::Words, "de_DE", "hunspell-de-de"},
        {Language::Japanese, "Japanese", "\u65E5\u672C\u8A9E", LengthUnit::Characters, "", ""},
        {Language::Russian, "Russian", "\u0420\u0443\u0441\u0441\u043A\u0438\u0439", LengthUnit::Words, "ru_RU",
         "hunspell-ru"},
        {Language::Spanish, "Spanish", "Espa\u00F1ol", LengthUnit::Words, "es_ES", "hunspell-es"},
    };
    for (const NamesCase &c : cases) {
        const LanguageRow &row = LanguageTable[c.row];
        SCOPED_TRACE(row.fileStem);
        EXPECT_EQ(row.englishName, c.english);
        EXPECT_EQ(row.nativeName, c.native);
        EXPECT_EQ(row.lengthUnit, c.unit);
        EXPECT_EQ(row.dictionaries[0][0], c.firstDictionary);
        EXPECT_EQ(row.dictionaryPackages[0], c.firstPackage);
        // The unit follows the kind of the language.
        EXPECT_EQ(row.lengthUnit == LengthUnit::Characters, isDoubleByte(row.charset));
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
    EXPECT_TRUE(isDoubleByte(LanguageTable[Language::Japanese].charset));
    EXPECT_TRUE(isDoubleByte(LanguageTable[Language::Chinese].charset));
}

} // namespace
