// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/customtemplate.h"
#include "data/keptcharacters.h"
#include "data/templatetrailer.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TemplateTrailer fullTrailer()
{
    TemplateTrailer trailer;
    trailer.skipped = {2, 5};
    trailer.set = "structured";
    trailer.primary = "chinese";
    trailer.secondary = "english";
    trailer.lines[2] = "\xE2\x89\xA5 5 \xCE\xBCm";                       // ≥ 5 μm
    trailer.lines[47] = "a\\b \xF0\x9D\x90\x80 tab\there";               // a backslash, U+1D400, a tab
    trailer.lines[TemplateLineCount] = "\xD0\xB0 \xE2\x80\x93 \xC2\xB1"; // а – ±
    return trailer;
}

} // namespace

TEST(TemplateTrailer, WritesAsciiLinesInTheDocumentedForm)
{
    EXPECT_EQ(writeTemplateTrailer(fullTrailer()), "[Abstractix]\r\n"
                                                   "skipped=2 5\r\n"
                                                   "set=structured\r\n"
                                                   "primary=chinese\r\n"
                                                   "secondary=english\r\n"
                                                   "line 2=\\u2265 5 \\u03BCm\r\n"
                                                   "line 47=a\\\\b \\U0001D400 tab\\u0009here\r\n"
                                                   "line 720=\\u0430 \\u2013 \\u00B1\r\n");
    TemplateTrailer oneLanguage;
    oneLanguage.set = "s";
    oneLanguage.primary = "english";
    EXPECT_EQ(writeTemplateTrailer(oneLanguage), "[Abstractix]\r\nset=s\r\nprimary=english\r\n");
}

TEST(TemplateTrailer, ReadsBackWhatItWrote)
{
    const TrailerReading reading = readTemplateTrailer(writeTemplateTrailer(fullTrailer()));
    EXPECT_FALSE(reading.problem);
    EXPECT_EQ(reading.trailer, fullTrailer());
    std::istringstream in(writeTemplateTrailer(fullTrailer()));
    EXPECT_EQ(readTemplateTrailer(in).trailer, fullTrailer());
}

TEST(TemplateTrailer, LowerCaseHexUnknownKeysAndEmptyLinesAreAccepted)
{
    const TrailerReading reading
        = readTemplateTrailer("[Abstractix]\r\n\r\nfuture key=whatever\r\nline 3=\\u03bc\r\nskipped=9 1 9\r\n");
    EXPECT_FALSE(reading.problem);
    EXPECT_EQ(reading.trailer.lines.at(3), "\xCE\xBC");
    EXPECT_EQ(reading.trailer.skipped, (std::vector<int>{1, 9}));
}

TEST(TemplateTrailer, NoTrailerIsNoProblem)
{
    for (const std::string rest : {"", "junk\r\nmore\r\n", "\r\n[Abstractix]\r\nskipped=1\r\n", "\x1A[Abstractix]"}) {
        const TrailerReading reading = readTemplateTrailer(rest);
        EXPECT_FALSE(reading.problem) << rest;
        EXPECT_EQ(reading.trailer, TemplateTrailer{}) << rest;
    }
}

TEST(TemplateTrailer, AMalformedTrailerIsPassedOverWholeWithTheLineNamed)
{
    const struct
    {
        std::string entry;
        std::string problemStart;
    } cases[] = {
        {"no equals sign", "line 723:"},     {"line 1=a number line", "line 723:"},
        {"line 0=x", "line 723:"},           {"line 721=x", "line 723:"},
        {"line 02=x", "line 723:"},          {"line 2=\\u12", "line 723:"},
        {"line 2=\\u12G4", "line 723:"},     {"line 2=\\x", "line 723:"},
        {"line 2=\\", "line 723:"},          {"line 2=\\uD800", "line 723:"},
        {"line 2=\\U00110000", "line 723:"}, {"line 2=caf\xC3\xA9", "line 723:"},
        {"skipped=17", "line 723:"},         {"skipped=1  2", "line 723:"},
        {"skipped=x", "line 723:"},
    };
    for (const auto &c : cases) {
        const TrailerReading reading = readTemplateTrailer("[Abstractix]\r\nset=s\r\n" + c.entry + "\r\n");
        ASSERT_TRUE(reading.problem) << c.entry;
        EXPECT_EQ(reading.problem->rfind(c.problemStart, 0), 0u) << *reading.problem;
        EXPECT_EQ(reading.trailer, TemplateTrailer{}) << c.entry;
    }
}

TEST(TemplateTrailer, AnOversizedTrailerIsRefused)
{
    std::istringstream in("[Abstractix]\r\nset=" + std::string(MaxTrailerBytes + 10, 'x') + "\r\n");
    EXPECT_TRUE(readTemplateTrailer(in).problem);
}

TEST(KeptCharacters, StandForThemselvesAndBecomeQuestionMarksInTheCodePageAlone)
{
    std::string bytes = "5 ";
    KeptCharacters::append(bytes, U'\u2265');
    bytes += " 7";
    KeptCharacters::append(bytes, U'\U0001D400');
    EXPECT_EQ(bytes, "5 \x1A"
                     "8805\x1A 7\x1A"
                     "119808\x1A");
    EXPECT_EQ(KeptCharacters::asQuestionMarks(bytes), "5 ? 7?");
    const std::optional<KeptCharacters::Kept> kept = KeptCharacters::at(std::string_view(bytes).substr(2));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->codePoint, U'\u2265');
    EXPECT_EQ(kept->length, 6u);
    // Anything else with the mark is no kept character, and is left as it is.
    for (const std::string other : {"\x1A", "\x1A\x1A",
                                    "\x1A"
                                    "12",
                                    "\x1A"
                                    "1114112\x1A",
                                    "\x1A"
                                    "55296\x1A",
                                    "\x1A"
                                    "12345678\x1A"})
        EXPECT_FALSE(KeptCharacters::at(other)) << other;
}

TEST(CustomTemplate, KeptCharactersAreQuestionMarksInTheSevenHundredTwentyLines)
{
    WorkingState s;
    initRecord(s);
    s.records[1].blanks[1] = "5 ";
    KeptCharacters::append(s.records[1].blanks[1], U'\u03BC');
    KeptCharacters::append(s.priInsert[16], U'\u0430');
    const std::string bytes = writeCustomTemplate(s);
    EXPECT_EQ(bytes.substr(3, 5), "5 ?\r\n");
    EXPECT_EQ(bytes.find('\x1A'), std::string::npos);
    const TemplateAnswers answers = readCustomTemplate(bytes);
    EXPECT_EQ(answers.records[1].blanks[1], "5 ?");
    EXPECT_EQ(answers.priInsert[16], "?");
}

TEST(CustomTemplate, TextLinesAreAddressedByTheirLineNumber)
{
    TemplateAnswers answers;
    int texts = 0;
    for (int n = 1; n <= TemplateLineCount; ++n)
        texts += isTemplateTextLine(n);
    EXPECT_EQ(texts, MaxQuestions * (MaxBlanks + 2));
    EXPECT_EQ(templateText(answers, 2), &answers.records[1].blanks[1]);
    EXPECT_EQ(templateText(answers, 33), &answers.records[1].blanks[32]);
    EXPECT_EQ(templateText(answers, 44), &answers.priInsert[1]);
    EXPECT_EQ(templateText(answers, 45), &answers.secInsert[1]);
    EXPECT_EQ(templateText(answers, 720), &answers.secInsert[16]);
    for (const int number : {0, 1, 34, 43, 46, 721})
        EXPECT_EQ(templateText(answers, number), nullptr) << number;
}
