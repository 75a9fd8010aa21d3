// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/finding.h"
#include "check/lengthcount.h"
#include "support/libreoffice.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

struct WordCase
{
    const char *text; // UTF-8
    int words;
};

// Words as LibreOffice counts them: runs between spaces, en and em dashes.
const WordCase Words[] = {
    {"This paper describes a new method.", 6},
    {"    state-of-the-art results", 2},
    {"d\u2019expliquer l'effet aujourd'hui", 3},
    {"Values of 5.8, 2,347 and 0,05 rose; 25(OH)D fell.", 9},
    {"A \u2013 B and C\u2014D, x - y", 8},
    {"Voici\u00A0: 10\u00A0h\u00A030", 5},
    {"\u041A\u043B\u044E\u0447\u0435\u0432\u044B\u0435 \u0441\u043B\u043E\u0432\u0430 \u2014 \u0442\u0440\u0438", 3},
    {"", 0},
    {"  ,.;:  ", 1},
};

TEST(LengthCount, WordsAsLibreOfficeCountsThem)
{
    for (const WordCase &c : Words)
        EXPECT_EQ(countText(QString::fromUtf8(c.text)).words, c.words) << c.text;
}

struct CjkCase
{
    const char *text; // UTF-8
    int characters;   // Word's 字数
    int withoutPunctuation;
};

// Hand-counted: each CJK character and full-width mark one, each run of Latin letters or
// digits one.
const CjkCase Cjk[] = {
    {"\u672C\u6587\u63D0\u51FA\u4E86\u4E00\u79CD\u65B0\u65B9\u6CD5\u3002", 11, 10},
    {"\u91C7\u7528 Python 3 \u548C GPU-based \u8BA1\u7B97", 8, 8},
    {"\u63D0\u9AD8\u4E8610.5%\uFF0C\u8FBE\u52302,347\u4E2A\uFF08NDVI\uFF09\u3002", 13, 9},
    {"\u30AD\u30FC\u30EF\u30FC\u30C9\u306F\u3001\u5206\u6790\u3067\u3059\u3002", 12, 10},
    {"\u300C\u65B9\u6CD5\u300D\uFF1A\uFF0C\u3002", 7, 2},
    {"    ", 0, 0},
};

TEST(LengthCount, CjkAsWordCountsThem)
{
    for (const CjkCase &c : Cjk) {
        const TextCounts counts = countText(QString::fromUtf8(c.text));
        EXPECT_EQ(counts.cjkCharacters, c.characters) << c.text;
        EXPECT_EQ(counts.cjkWithoutPunctuation, c.withoutPunctuation) << c.text;
    }
}

TEST(LengthCount, CharactersWithAndWithoutSpaces)
{
    const TextCounts counts = countText(QString::fromUtf8("Un\u00A0test, \u65B9\u6CD5 \U0001D400."));
    EXPECT_EQ(counts.characters, 14);
    EXPECT_EQ(counts.charactersWithoutSpaces, 11);
}

TEST(LengthCount, EachLanguageInItsUnit)
{
    const QString text = QString::fromUtf8("\u91C7\u7528 Python \u8BA1\u7B97\u3002");
    EXPECT_EQ(countLength(Language::Chinese, text), 6);
    EXPECT_EQ(countLength(Language::Japanese, text), 6);
    EXPECT_EQ(countLength(Language::English, text), 3);
}

TEST(LengthCount, CjkTextIsCharactersAndFullWidthPunctuation)
{
    for (char16_t ch : {u'\u4E2D', u'\u3042', u'\u30A2', u'\u30FC', u'\u3002', u'\uFF0C', u'\uFF1A', u'\u300C'})
        EXPECT_TRUE(isCjkText(QChar(ch))) << int(ch);
    for (char16_t ch : {u'a', u'1', u',', u' ', u'\u00A0', u'\u3000', u'\u00E9', u'\u0416', u'\u201C', u'\u2014'})
        EXPECT_FALSE(isCjkText(QChar(ch))) << int(ch);
}

// Sentences with numbers, ranges, units and statistics in every word language.
const char *const Sentences[] = {
    "The effect (r = .12, p < .001) was 5.8 and 2,347 units; 25(OH)D rose by 10\u201320 %.",
    "Scores rose from 12.5 to 18.4 (t(48) = 2.31, p = .025; F(2, 96) = 4.1; \u03C72 = 3.2), a 1:3 ratio.",
    "Samples (n = 1 200) of 0.5\u20132 mg/L \u2014 e.g. NO3\u2212 \u2014 were taken in 2019\u20132021 at 25 \u00B0C.",
    "Les valeurs (n\u00A0=\u00A048) variaient de 0,05 \u00E0 1,25\u00A0mg\u00A0; soit 12\u00A0% \u2013 "
    "l\u2019essentiel.",
    "Die Werte (n = 12) lagen bei 0,05 \u2013 0,1; 2.347 Proben, p < 0,001, 3:1.",
    "Los valores (r = 0,42; p < 0,01) subieron un 5,8 % entre 2010\u20132015.",
    "\u0417\u043D\u0430\u0447\u0435\u043D\u0438\u044F (n = 48) \u0441\u043E\u0441\u0442\u0430\u0432\u0438\u043B\u0438 "
    "5,8 % "
    "\u0438 2 347 \u0435\u0434\u0438\u043D\u0438\u0446 \u2014 \u0441\u043C. \u0442\u0430\u0431\u043B. 3.",
    "- dash - and 'quotes' - \u00AB guillemets \u00BB .csv ...",
};

TEST(LengthCount, WordsAgreeWithLibreOffice)
{
    if (!hasLibreOffice())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList texts;
    for (const char *sentence : Sentences)
        texts += QString::fromUtf8(sentence);
    const QList<int> counted = wordCountsOfLibreOffice(texts, dir);
    ASSERT_EQ(counted.size(), texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i)
        EXPECT_EQ(countText(texts[i]).words, counted[i]) << Sentences[i];
}

} // namespace
