// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/lengthcount.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

struct CountCase
{
    const char *text; // UTF-8
    int count;
};

const CountCase Counts[] = {
    // Words: runs of letters and digits, inner hyphens and apostrophes kept inside.
    {"This paper describes a new method.", 6},
    {"    state-of-the-art results", 2},
    {"d\u2019expliquer l'effet aujourd'hui", 3},
    {"- dash - and 'quotes' -", 3},
    {"Schl\u00FCsselw\u00F6rter: 3,5 % und 1000", 5},
    {"\u041A\u043B\u044E\u0447\u0435\u0432\u044B\u0435 \u0441\u043B\u043E\u0432\u0430 \u2014 \u0442\u0440\u0438", 3},
    {"", 0},
    {"  ,.;:  ", 0},
    // Characters: each Han character and kana one, a Latin or digit run one, punctuation none.
    {"\u672C\u6587\u63D0\u51FA\u4E86\u4E00\u79CD\u65B0\u65B9\u6CD5\u3002", 10},
    {"\u91C7\u7528 Python 3 \u548C GPU-based \u8BA1\u7B97", 8},
    {"\u30AD\u30FC\u30EF\u30FC\u30C9\u306F\u3001\u5206\u6790\u3067\u3059\u3002", 10},
    {"\u300C\u65B9\u6CD5\u300D\uFF1A\uFF0C\u3002", 2},
    {"    ", 0},
};

TEST(LengthCount, CountsWordsAndCharacters)
{
    for (const CountCase &c : Counts)
        EXPECT_EQ(countLength(QString::fromUtf8(c.text)), c.count) << c.text;
}

TEST(LengthCount, CjkTextIsCharactersAndFullWidthPunctuation)
{
    for (char16_t ch : {u'\u4E2D', u'\u3042', u'\u30A2', u'\u30FC', u'\u3002', u'\uFF0C', u'\uFF1A', u'\u300C'})
        EXPECT_TRUE(isCjkText(QChar(ch))) << int(ch);
    for (char16_t ch : {u'a', u'1', u',', u' ', u'\u00A0', u'\u3000', u'\u00E9', u'\u0416', u'\u201C', u'\u2014'})
        EXPECT_FALSE(isCjkText(QChar(ch))) << int(ch);
}

} // namespace
