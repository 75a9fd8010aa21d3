// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/languagetable.h"
#include "platform/core/codepage.h"

#include <gtest/gtest.h>

namespace {

struct RoundTrip
{
    int charset;
    const char *text; // UTF-8
    std::string_view bytes;
};

const RoundTrip RoundTrips[] = {
    {ANSI_CHARSET, "Caf\u00E9 na\u00EFve \u20AC 5", "Caf\xE9 na\xEFve \x80 5"},
    {ANSI_CHARSET, "Stra\u00DFe \u00FC\u00F6\u00E4 \u00BFQu\u00E9?",
     "Stra\xDF"
     "e \xFC\xF6\xE4 \xBFQu\xE9?"},
    {RUSSIAN_CHARSET, "\u041F\u0440\u0438\u0432\u0435\u0442, \u043C\u0438\u0440",
     "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0"},
    {RUSSIAN_CHARSET, "\u0401\u0451 \u2116", "\xA8\xB8 \xB9"},
    {GB2312_CHARSET, "\u4E2D\u6587\u6458\u8981", "\xD6\xD0\xCE\xC4\xD5\xAA\xD2\xAA"},
    {GB2312_CHARSET, "\u5173\u952E\u8BCD\uFF1AAbc",
     "\xB9\xD8\xBC\xFC\xB4\xCA\xA3\xBA"
     "Abc"},
    {GB2312_CHARSET, "\u6492\u7075 \u00B7 \u2014", "\xC8\xF6\xC1\xE9 \xA1\xA4 \xA1\xAA"},
};

TEST(CodePage, NamesTheThreeCodePages)
{
    EXPECT_STREQ(CodePage::name(ANSI_CHARSET), "windows-1252");
    EXPECT_STREQ(CodePage::name(GB2312_CHARSET), "GBK");
    EXPECT_STREQ(CodePage::name(RUSSIAN_CHARSET), "windows-1251");
    EXPECT_STREQ(CodePage::name(77), "windows-1252");
}

TEST(CodePage, TextsRoundTrip)
{
    for (const RoundTrip &c : RoundTrips) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        const CodePage::Encoded encoded = CodePage::fromUnicode(c.charset, text);
        EXPECT_TRUE(encoded.ok());
        EXPECT_EQ(encoded.bytes, c.bytes);
        EXPECT_TRUE(CodePage::canEncode(c.charset, text));
        EXPECT_EQ(CodePage::toUnicode(c.charset, c.bytes), text);
    }
}

struct Unencodable
{
    int charset;
    const char *text;
    std::string_view bytes;
    const char *reported;
};

const Unencodable Unencodables[] = {
    {ANSI_CHARSET, "a\u4E2Db\u4E2D", "a?b?", "\u4E2D"},
    {ANSI_CHARSET, "\u041C\u0438\u0440", "???", "\u041C\u0438\u0440"},
    {RUSSIAN_CHARSET, "caf\u00E9", "caf?", "\u00E9"},
    {RUSSIAN_CHARSET, "\u6587x", "?x", "\u6587"},
    {GB2312_CHARSET, "\u00E4t\u00E4", "?t?", "\u00E4"},
    {GB2312_CHARSET, "a\U0001F600b", "a?b", "\U0001F600"},
    {ANSI_CHARSET, "\U0001F600\U0001F600", "??", "\U0001F600"},
};

TEST(CodePage, ReportsWhatItCannotHold)
{
    for (const Unencodable &c : Unencodables) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        const CodePage::Encoded encoded = CodePage::fromUnicode(c.charset, text);
        EXPECT_FALSE(encoded.ok());
        EXPECT_EQ(encoded.bytes, c.bytes);
        EXPECT_EQ(encoded.unencodable, QString::fromUtf8(c.reported));
        EXPECT_FALSE(CodePage::canEncode(c.charset, text));
    }
}

// The converters mark what they cannot hold with 0x1A, which ends a text file.
TEST(CodePage, NeverWritesTheEndOfFileByte)
{
    QString every;
    for (char32_t c = 0x20; c < 0x3000; ++c)
        every += QString::fromUcs4(&c, 1);
    for (int charset : {ANSI_CHARSET, RUSSIAN_CHARSET, GB2312_CHARSET}) {
        SCOPED_TRACE(charset);
        const CodePage::Encoded encoded = CodePage::fromUnicode(charset, every);
        EXPECT_EQ(encoded.bytes.find('\x1A'), std::string::npos);
        EXPECT_FALSE(encoded.ok());
    }
}

TEST(CodePage, AnUnfinishedCharacterIsReplacedNotDropped)
{
    const std::pair<std::string_view, QString> cases[] = {
        {"\xD6", QStringLiteral("\uFFFD")},
        {"ab\xD6", QStringLiteral("ab\uFFFD")},
        {"\xD6\xD0\xD6", QStringLiteral("\u4E2D\uFFFD")},
        {"\xD6\xD0", QStringLiteral("\u4E2D")},
    };
    for (const auto &[bytes, text] : cases) {
        EXPECT_EQ(CodePage::toUnicode(GB2312_CHARSET, bytes), text);
        EXPECT_EQ(CodePage::toUnicode(GB2312_CHARSET, "\xD6\xD0"), QStringLiteral("\u4E2D")) << "nothing is left over";
    }
}

// GB2312 text is decoded without the converter, by a table made from it: every pair of the
// area, and texts that leave the area part of the way, read as the converter reads them.
TEST(CodePage, Gb2312ReadsAsTheGbkConverterReadsIt)
{
    for (int lead = 0xA1; lead <= 0xF7; ++lead)
        for (int trail = 0xA1; trail <= 0xFE; ++trail) {
            const char pair[] = {char(lead), char(trail)};
            ASSERT_EQ(CodePage::toUnicode(GB2312_CHARSET, {pair, 2}), CodePage::decode("GBK", QByteArrayView(pair, 2)))
                << std::hex << lead << ' ' << trail;
        }
    const std::string_view texts[] = {
        "\xD6\xD0\x81\x40 A", // a GBK character beyond GB2312
        "\xD6\xD0\x80",       // the euro sign's single byte
        "\xB0\xA1\xF8\xA1",   // a user-defined character
        "\xD6\xD0\xA1",       // an unfinished character at the end
        "\xA1\x41\xD6\xD0",   // a lead byte before ASCII
    };
    for (const std::string_view bytes : texts)
        EXPECT_EQ(CodePage::toUnicode(GB2312_CHARSET, bytes),
                  CodePage::decode("GBK", QByteArrayView(bytes.data(), qsizetype(bytes.size()))));
}

TEST(CodePage, EmptyTextIsEmpty)
{
    for (int charset : {ANSI_CHARSET, RUSSIAN_CHARSET, GB2312_CHARSET}) {
        EXPECT_TRUE(CodePage::fromUnicode(charset, QString()).ok());
        EXPECT_TRUE(CodePage::fromUnicode(charset, QString()).bytes.empty());
        EXPECT_TRUE(CodePage::toUnicode(charset, {}).isEmpty());
    }
}

} // namespace
