// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/library.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The substitution as the file format defines it, in signed arithmetic: below 32 the
// 32-bit difference wraps, which adds 2^32 mod 224 = 32 before the remainder.
int plainByte(int stored)
{
    const long long m = ScrambleMultiplier;
    const long long value = stored >= 32 ? (stored - 32) * m : (stored - 32) * m + 32;
    return int((value % 224 + 224) % 224 + 32);
}

TEST(Scramble, MultiplierIsInvertibleModulo224)
{
    EXPECT_EQ(ScrambleMultiplier % 2, 1u);
    EXPECT_NE(ScrambleMultiplier % 7, 0u);
}

TEST(Scramble, DescramblingFollowsTheFormulaForEveryByte)
{
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(descrambleByte(uint8_t(b)), plainByte(b)) << b;
}

TEST(Scramble, StorableBytesMapOneToOne)
{
    std::set<int> plain;
    for (int b = 32; b < 256; ++b)
        plain.insert(descrambleByte(uint8_t(b)));
    EXPECT_EQ(plain.size(), 224u);
    EXPECT_EQ(*plain.begin(), 32);
    EXPECT_EQ(*plain.rbegin(), 255);
}

TEST(Scramble, BytesBelow32DescrambleLikeAStorableByte)
{
    for (int b = 0; b < 32; ++b) {
        const int p = descrambleByte(uint8_t(b));
        EXPECT_GE(p, 32) << b;
        EXPECT_EQ(descrambleByte(scrambleByte(uint8_t(p))), p) << b;
    }
}

TEST(Scramble, RoundTripsEveryStorableByte)
{
    for (int p = 32; p < 256; ++p) {
        const uint8_t stored = scrambleByte(uint8_t(p));
        EXPECT_GE(stored, 32) << "a stored byte is never a line end or 0x1A";
        EXPECT_EQ(descrambleByte(stored), p);
    }
}

TEST(Scramble, LinesRoundTrip)
{
    std::string all;
    for (int p = 32; p < 256; ++p)
        all += char(p);
    for (const std::string &plain : {std::string(), std::string("Question 1 What?"), all}) {
        const std::string stored = scrambleLine(plain);
        EXPECT_EQ(stored.size(), plain.size());
        const std::string bytes = stored + "\r\n";
        TextLineReader file(bytes);
        EXPECT_EQ(descrambleLine(file), plain);
        EXPECT_TRUE(file.atEnd());
        EXPECT_EQ(descrambleLine(file), "") << "past the end";
    }
}

TEST(Scramble, TabAndLoneLineFeedComeOutAsPlainBytes)
{
    const std::string stored = scrambleLine("ab") + "\t\n" + scrambleLine("cd") + "\r\n";
    TextLineReader file(stored);
    const std::string plain = descrambleLine(file);
    ASSERT_EQ(plain.size(), 6u);
    EXPECT_EQ(plain.substr(0, 2), "ab");
    EXPECT_EQ(uint8_t(plain[2]), plainByte('\t'));
    EXPECT_EQ(uint8_t(plain[3]), plainByte('\n'));
    EXPECT_EQ(plain.substr(4), "cd");
    EXPECT_TRUE(file.atEnd());
}

} // namespace
