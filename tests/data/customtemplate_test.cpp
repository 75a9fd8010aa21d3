// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/convert.h"
#include "data/customtemplate.h"
#include "data/textlines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

std::vector<std::string> linesOf(const std::string &bytes)
{
    std::vector<std::string> lines;
    TextLineReader in(bytes);
    while (!in.atEnd())
        lines.push_back(in.readLine());
    return lines;
}

WorkingState filledState()
{
    WorkingState s;
    initRecord(s);
    s.records[1].choice = 2;
    s.records[1].blanks[1] = "  leading and trailing  ";
    s.records[1].blanks[32] = "\xC4\xE0 \xED\xE5\xF2";           // Windows-1251
    s.records[7].blanks[3] = "\xB1\xBE\xCE\xC4\xB7\xBD\xB7\xA8"; // GBK
    s.records[7].combos[1] = -1;
    s.records[16].combos[10] = 7;
    s.records[16].choice = -1;
    s.priInsert[3] = "An insertion.";
    s.secInsert[16] = "\xD5\xAA\xD2\xAA";
    return s;
}

} // namespace

TEST(CustomTemplate, FreshAnswersGiveSixteenDefaultBlocks)
{
    WorkingState s;
    initRecord(s);
    const std::string bytes = writeCustomTemplate(s);
    const auto lines = linesOf(bytes);
    ASSERT_EQ(lines.size(), 720u);
    for (int n = 0; n < 16; ++n) {
        const int base = n * 45;
        EXPECT_EQ(lines[base], "0");
        for (int i = 1; i <= 32; ++i)
            EXPECT_EQ(lines[base + i], "");
        for (int i = 33; i <= 42; ++i)
            EXPECT_EQ(lines[base + i], "0");
        EXPECT_EQ(lines[base + 43], "");
        EXPECT_EQ(lines[base + 44], "");
    }
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n");
    EXPECT_EQ(bytes.find("\r\n"), 1u); // every line ends in CR LF, starting with the first
}

TEST(CustomTemplate, SaveThenReadGivesBackEveryAnswerByteForByte)
{
    const WorkingState s = filledState();
    const TemplateAnswers answers = readCustomTemplate(writeCustomTemplate(s));
    EXPECT_EQ(answers.records, s.records);
    EXPECT_EQ(answers.priInsert, s.priInsert);
    EXPECT_EQ(answers.secInsert, s.secInsert);
    EXPECT_EQ(linesOf(writeCustomTemplate(s))[45 * 6 + 33], "-1");
}

// A custom template as users hold them, written out here by hand line by line: a writer
// and a reader that both moved or swapped lines would still agree with each other.
const std::string FreshBlock = "0\r\n"
                               "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n" // blanks 1 to 16
                               "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n" // blanks 17 to 32
                               "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"               // lists 1 to 10
                               "\r\n\r\n";                                                        // insertions

const std::string GoldenBlock = "3\r\n" // the pattern's position
                                "first blank\r\n"
                                "  second, spaced  \r\n"
                                "\xD6\xD0\xCE\xC4\r\n"                                     // blank 3 in GBK
                                "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n" // blanks 4 to 17
                                "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n" // blanks 18 to 31
                                "last blank\r\n"
                                "1\r\n-1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n7\r\n" // lists 1 to 10
                                "primary insertion\r\n"
                                "secondary insertion\r\n";

TEST(CustomTemplate, ReadsAndWritesTheGoldenBlock)
{
    std::string file = FreshBlock + GoldenBlock;
    for (int n = 3; n <= 16; ++n)
        file += FreshBlock;

    const TemplateAnswers answers = readCustomTemplate(file);
    const aRecord &r = answers.records[2];
    EXPECT_EQ(r.choice, 3);
    EXPECT_EQ(r.blanks[1], "first blank");
    EXPECT_EQ(r.blanks[2], "  second, spaced  ");
    EXPECT_EQ(r.blanks[3], "\xD6\xD0\xCE\xC4");
    EXPECT_EQ(r.blanks[4], "");
    EXPECT_EQ(r.blanks[31], "");
    EXPECT_EQ(r.blanks[32], "last blank");
    EXPECT_EQ(r.combos[1], 1);
    EXPECT_EQ(r.combos[2], -1);
    EXPECT_EQ(r.combos[3], 0);
    EXPECT_EQ(r.combos[10], 7);
    EXPECT_EQ(answers.priInsert[2], "primary insertion");
    EXPECT_EQ(answers.secInsert[2], "secondary insertion");
    EXPECT_EQ(answers.records[1], aRecord{});
    EXPECT_EQ(answers.secInsert[1], "");
    EXPECT_EQ(answers.records[3], aRecord{});

    WorkingState s;
    initRecord(s);
    applyTemplateAnswers(s, answers);
    EXPECT_EQ(writeCustomTemplate(s), file);
}

TEST(CustomTemplate, LineBreakingBytesNeverEnterAText)
{
    WorkingState s;
    initRecord(s);
    s.records[1].blanks[1] = "a\rb\x1A"
                             "c";
    s.priInsert[1] = "x\ny"; // a lone LF is text and survives
    const TemplateAnswers answers = readCustomTemplate(writeCustomTemplate(s));
    EXPECT_EQ(answers.records[1].blanks[1], "abc");
    EXPECT_EQ(answers.priInsert[1], "x\ny");
    EXPECT_EQ(linesOf(writeCustomTemplate(s)).size(), 720u);
}

struct BadTemplateCase
{
    const char *name;
    int lineIndex;    // 0-based line to replace
    const char *text; // its new text
};

class CustomTemplateBadNumber : public testing::TestWithParam<BadTemplateCase>
{
};

TEST_P(CustomTemplateBadNumber, ThrowsWithTheLineText)
{
    WorkingState s;
    initRecord(s);
    auto lines = linesOf(writeCustomTemplate(s));
    lines[size_t(GetParam().lineIndex)] = GetParam().text;
    TextLineWriter out;
    for (const auto &line : lines)
        out.writeLine(line);
    try {
        readCustomTemplate(out.bytes());
        FAIL() << "no error";
    } catch (const CustomTemplateError &error) {
        EXPECT_EQ(std::string(error.what()), "'" + std::string(GetParam().text) + "' is not a valid integer value");
        EXPECT_EQ(error.lineNumber(), GetParam().lineIndex + 1);
        EXPECT_FALSE(error.cut());
        EXPECT_FALSE(error.lfLineEnds());
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, CustomTemplateBadNumber,
                         testing::Values(BadTemplateCase{"choice", 0, "first"}, BadTemplateCase{"empty", 45, ""},
                                         BadTemplateCase{"combo", 45 * 3 + 40, "1x"},
                                         BadTemplateCase{"lastCombo", 719 - 2, " 3"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CustomTemplate, ShortFiles)
{
    WorkingState s;
    initRecord(s);
    const std::string full = writeCustomTemplate(s);
    // Cut after the last list line of block 16: the insertions read as empty.
    const size_t cut = full.size() - 4;
    EXPECT_NO_THROW(readCustomTemplate(full.substr(0, cut)));
    // Cut before a number line: reading past the end gives an empty line, no number.
    EXPECT_THROW(readCustomTemplate(full.substr(0, full.size() / 2)), ConversionError);
    EXPECT_THROW(readCustomTemplate(""), ConversionError);
}

TEST(CustomTemplate, LinesAfterTheLastBlockAreIgnored)
{
    const WorkingState s = filledState();
    const TemplateAnswers answers = readCustomTemplate(writeCustomTemplate(s) + "junk\r\nmore\r\n");
    EXPECT_EQ(answers.records, s.records);
}

struct MalformedCase
{
    const char *name;
    std::string bytes;
    int lineNumber;
    std::string quote; ///< what the error keeps of the line
    bool cut;
    bool lfLineEnds;
};

class MalformedTemplate : public testing::TestWithParam<MalformedCase>
{
};

std::string withLfLineEnds(std::string bytes)
{
    std::erase(bytes, '\r');
    return bytes;
}

TEST_P(MalformedTemplate, KeepsOnlyTheStartOfTheOffendingLineAndReadsNoFurther)
{
    std::istringstream in(GetParam().bytes);
    try {
        readCustomTemplate(in);
        FAIL() << "no error";
    } catch (const CustomTemplateError &error) {
        EXPECT_EQ(error.lineNumber(), GetParam().lineNumber);
        EXPECT_EQ(error.text(), GetParam().quote);
        EXPECT_EQ(error.cut(), GetParam().cut);
        EXPECT_EQ(error.lfLineEnds(), GetParam().lfLineEnds);
    }
    // A long line is refused without being read to its end.
    EXPECT_LE(size_t(in.tellg()), 2000u);
}

const std::string Digits = std::string(3'000'000, '7');
const std::string Blank = writeCustomTemplate([] {
    WorkingState s;
    initRecord(s);
    return s;
}());

INSTANTIATE_TEST_SUITE_P(
    Files, MalformedTemplate,
    testing::Values(MalformedCase{"HugeOneLineFile", Digits, 1, Digits.substr(0, CustomTemplateError::QuoteBytes), true,
                                  false},
                    MalformedCase{"HugeNumberLineAfterTexts", "0\r\n" + std::string(32, '\r') + Digits, 34,
                                  Digits.substr(0, CustomTemplateError::QuoteBytes), true, false},
                    MalformedCase{"LongestQuoteIsWhole", std::string(CustomTemplateError::QuoteBytes, 'x') + "\r\n", 1,
                                  std::string(CustomTemplateError::QuoteBytes, 'x'), false, false},
                    MalformedCase{"LfLineEnds", withLfLineEnds(Blank), 1, "0", true, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CustomTemplate, ReadsNoBytePastTheLastLine)
{
    const WorkingState s = filledState();
    std::istringstream in(writeCustomTemplate(s) + "junk\r\n" + std::string(100'000, 'x'));
    EXPECT_EQ(readCustomTemplate(in).records, s.records);
    EXPECT_EQ(size_t(in.tellg()), writeCustomTemplate(s).size());
}
