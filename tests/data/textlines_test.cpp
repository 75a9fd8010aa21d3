// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/textlines.h"
#include "support/scratchdir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <vector>

namespace {

using namespace std::string_literals;

/// Every line up to the end, as a program loop that tests the end before each line reads them.
std::vector<std::string> readAll(std::string_view bytes)
{
    std::vector<std::string> lines;
    TextLineReader reader(bytes);
    while (!reader.atEnd())
        lines.push_back(reader.readLine());
    return lines;
}

struct LinesCase
{
    const char *name;
    std::string bytes;
    std::vector<std::string> lines;
};

const LinesCase Cases[] = {
    {"empty file", "", {}},
    {"one line without end", "abc", {"abc"}},
    {"CR ends a line", "a\rb\r", {"a", "b"}},
    {"CR LF ends a line", "a\r\nb\r\n", {"a", "b"}},
    {"last line without end", "a\r\nb", {"a", "b"}},
    {"lone LF is text", "a\nb\nc", {"a\nb\nc"}},
    {"LF before CR is text", "a\n\r\n", {"a\n"}},
    {"only the first LF after CR belongs to the end", "a\r\n\nb", {"a", "\nb"}},
    {"empty lines count", "\r\n\r\nx\r\n", {"", "", "x"}},
    {"CR CR gives an empty line", "a\r\rb", {"a", "", "b"}},
    {"0x1A ends the file",
     "a\r\nb\x1A"
     "c\r\nd\r\n",
     {"a", "b"}},
    {"0x1A at the start",
     "\x1A"
     "abc",
     {}},
    {"0x1A after a line end", "a\r\n\x1A\r\nb", {"a"}},
    {"other control bytes are text", "\t\x01\x7F\x00x\r\n"s, {"\t\x01\x7F\x00x"s}},
    {"high bytes are text", "\xB1\xBE\xCE\xC4\r\n", {"\xB1\xBE\xCE\xC4"}},
};

TEST(TextLines, ReadingRules)
{
    for (const LinesCase &c : Cases)
        EXPECT_EQ(readAll(c.bytes), c.lines) << c.name;
}

TEST(TextLines, NoLengthLimit)
{
    const std::string longLine(300000, 'x');
    EXPECT_EQ(readAll(longLine + "\r\nend"), (std::vector<std::string>{longLine, "end"}));
}

TEST(TextLines, ReadingPastTheEndYieldsEmptyLines)
{
    for (std::string_view bytes : {std::string_view(""), std::string_view("a\r\n"),
                                   std::string_view("a\x1A"
                                                    "b\r\n")}) {
        TextLineReader reader(bytes);
        while (!reader.atEnd())
            reader.readLine();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(reader.readLine(), "");
            EXPECT_TRUE(reader.atEnd());
        }
    }
}

TEST(TextLines, WriterEndsEveryLineWithCrLf)
{
    TextLineWriter writer;
    EXPECT_EQ(writer.bytes(), "");
    writer.writeLine("first");
    writer.writeLine("");
    writer.writeLine("a\nb");
    EXPECT_EQ(writer.bytes(), "first\r\n\r\na\nb\r\n");
}

TEST(TextLines, WrittenLinesReadBack)
{
    const std::vector<std::string> lines = {"one", "", "  spaced  ", std::string(1000, 'z'), "\xE9\xFC"};
    TextLineWriter writer;
    for (const std::string &line : lines)
        writer.writeLine(line);
    EXPECT_EQ(readAll(writer.bytes()), lines);
}

TEST(TextLines, FileBytesAndMissingFiles)
{
    const ScratchDir dir;
    const std::filesystem::path path = dir.file("textlines.bin");
    const std::string bytes = "a\r\n\x00\x1A\xFF"s;
    {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    EXPECT_EQ(readFileBytes(path), bytes);
    std::filesystem::remove(path);
    EXPECT_EQ(readFileBytes(path), std::nullopt);
    // A folder by the file's name cannot be read either.
    std::filesystem::create_directory(path);
    EXPECT_EQ(readFileBytes(path), std::nullopt);
}

TEST(TextLines, FileBytesBeyondOneRead)
{
    const ScratchDir dir;
    const std::filesystem::path path = dir.file("large.bin");
    std::string bytes;
    for (int i = 0; i < 200000; ++i)
        bytes += char(i * 7);
    {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    EXPECT_EQ(readFileBytes(path), bytes);
}

TEST(TextLines, PathFromUtf8Bytes)
{
    EXPECT_TRUE(pathFromBytes("dir/\xE6\xA8\xA1\xE6\x9D\xBF").u8string() == u8"dir/模板");
}

} // namespace
