// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/filename.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

struct NameCase
{
    const char *name;
    QByteArray bytes;
};

class FileNameBytes : public testing::TestWithParam<NameCase>
{
};

TEST_P(FileNameBytes, GiveBackTheBytesTheyWereMadeOf)
{
    const QByteArray &bytes = GetParam().bytes;
    EXPECT_EQ(fileNameBytes(fileNameFromBytes(bytes)), bytes);
}

INSTANTIATE_TEST_SUITE_P(Names, FileNameBytes,
                         testing::Values(NameCase{"Ascii", "answers.ini"}, NameCase{"Utf8", "摘要-Übersicht.ini"},
                                         NameCase{"Latin1", "r\xe9sum\xe9.ini"}, NameCase{"CutSequence", "a\xe4\xb8"},
                                         NameCase{"LoneContinuation", "\x80\xbf"}, NameCase{"Overlong", "\xc0\xaf"},
                                         NameCase{"EncodedSurrogate", "\xed\xb2\x80"},
                                         NameCase{"BeyondUnicode", "\xf4\x90\x80\x80"},
                                         NameCase{"Emoji", "\xf0\x9f\x98\x80.ini"},
                                         NameCase{"ByteOrderMark", "\xef\xbb\xbfname\xff\xef\xbb\xbf"},
                                         NameCase{"Empty", ""}),
                         [](const testing::TestParamInfo<NameCase> &info) { return std::string(info.param.name); });

TEST(FileName, ValidUtf8ReadsAsQtReadsIt)
{
    for (const QByteArray &bytes : {QByteArray("plain.txt"), QByteArray("摘要.rtf"), QByteArray("\xf0\x9f\x98\x80")})
        EXPECT_EQ(fileNameFromBytes(bytes), QFile::decodeName(bytes));
}

TEST(FileName, AStrayByteIsKeptApartFromItsNeighbours)
{
    const QString name = fileNameFromBytes("a\xff\xe6\x91\x98");
    EXPECT_EQ(name.size(), 3);
    EXPECT_EQ(name.at(0), u'a');
    EXPECT_EQ(name.at(1).unicode(), 0xDCFF);
    EXPECT_EQ(name.at(2), QChar(0x6458)); // 摘
}

} // namespace
