// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/tokenizers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct SplitCase
{
    std::string source;
    std::string token;
    std::string rest;
};

const std::vector<SplitCase> WordCases = {
    {"", "", ""},
    {"   ", "", ""},
    {"abc", "abc", ""},
    {"  abc   def  ", "abc", "  def  "},
    {"abc ", "abc", ""},
    {"a\tb c", "a\tb", "c"},
    {"a  b", "a", " b"},
    {"\xB1\xBE \xCE\xC4", "\xB1\xBE", "\xCE\xC4"},
    {"Sample:  two", "Sample:", " two"},
};

const std::vector<SplitCase> CharCases = {
    {"", "", ""},
    {"a", "a", ""},
    {"ab", "a", "b"},
    {" x", " ", "x"},
    {"\xB1", "\xB1", ""}, // a lone lead byte
    {"\xB1\xBE"
     "a",
     "\xB1\xBE", "a"}, // a GB2312 character, then a
    {"\xB1"
     "a",
     "\xB1"
     "a",
     ""}, // two bytes whatever the second one is
    {"\xA1\xAD...", "\xA1\xAD", "..."},
    {"a\xB1\xBE", "a", "\xB1\xBE"},
};

void expectSplits(std::string (*split)(std::string &), const std::vector<SplitCase> &cases)
{
    for (const SplitCase &c : cases) {
        std::string source = c.source;
        EXPECT_EQ(split(source), c.token) << '"' << c.source << '"';
        EXPECT_EQ(source, c.rest) << '"' << c.source << '"';
    }
}

TEST(Tokenizers, NextWord)
{
    expectSplits(nextWord, WordCases);
}

TEST(Tokenizers, NextChar)
{
    expectSplits(nextChar, CharCases);
}

std::vector<std::string> allTokens(int charset, std::string source)
{
    std::vector<std::string> tokens;
    while (!source.empty())
        tokens.push_back(nextToken(charset, source));
    return tokens;
}

TEST(Tokenizers, NextTokenChoosesByCharset)
{
    using Tokens = std::vector<std::string>;
    EXPECT_EQ(allTokens(0, "a  b"), (Tokens{"a", "b"}));
    EXPECT_EQ(allTokens(204, "a b  "), (Tokens{"a", "b", ""})) << "two trailing spaces give one empty word";
    EXPECT_EQ(allTokens(0, "   "), (Tokens{""}));
    EXPECT_EQ(allTokens(1, "x y"), (Tokens{"x", "y"}));
    EXPECT_EQ(allTokens(134, "a b"), (Tokens{"a", " ", "b"}));
    EXPECT_EQ(allTokens(134, "\xB1\xBE..."), (Tokens{"\xB1\xBE", ".", ".", "."}));
}

} // namespace
