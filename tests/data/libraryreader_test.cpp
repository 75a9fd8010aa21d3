// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/libraryreader.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Use = LibraryLine::Use;

struct ReadLine
{
    std::string line;
    Use use;
    const char *keyword;
    int question;
    int position;
};

struct ReaderCase
{
    const char *name;
    std::vector<ReadLine> lines; ///< after a header
};

std::vector<ReadLine> withSeventeenQuestions(std::vector<ReadLine> after)
{
    std::vector<ReadLine> lines;
    for (int n = 1; n <= 16; ++n)
        lines.push_back({"Question " + std::to_string(n) + " Q", Use::Question, "Question", n, 0});
    lines.push_back({"Question 17 Q", Use::TooManyQuestions, "Question", 16, 0});
    lines.insert(lines.end(), after.begin(), after.end());
    return lines;
}

std::vector<ReaderCase> readerCases()
{
    std::vector<ReadLine> fiveSamples = {{"Question 1 Q", Use::Question, "Question", 1, 0}};
    for (int i = 1; i <= 5; ++i)
        fiveSamples.push_back({"Sample: s", i <= 4 ? Use::Sample : Use::TooManySamples, "Sample:", 1, i <= 4 ? i : 0});
    std::vector<ReadLine> elevenChoices = {{"Question 1 Q", Use::Question, "Question", 1, 0}};
    for (int i = 1; i <= 11; ++i)
        elevenChoices.push_back(
            {"Choice 1 c", i <= 10 ? Use::Choice : Use::TooManyChoices, "Choice", 1, i <= 10 ? i : 0});

    return {
        {"keyword lines",
         {{"Question 1 Q", Use::Question, "Question", 1, 0},
          {"Sample: s", Use::Sample, "Sample:", 1, 1},
          {"Choice 1 c", Use::Choice, "Choice", 1, 1},
          {"  Choice 2 d", Use::Choice, "Choice", 1, 2},
          {"Question 2 R", Use::Question, "Question", 2, 0},
          {"Sample: t", Use::Sample, "Sample:", 2, 1}}},
        {"other first words are ignored",
         {{"question 1 Q", Use::NoKeyword, "question", 0, 0},
          {"Sample s", Use::NoKeyword, "Sample", 0, 0},
          {"Choice:", Use::NoKeyword, "Choice:", 0, 0},
          {"Question\t1 Q", Use::NoKeyword, "Question\t1", 0, 0},
          {"", Use::NoKeyword, "", 0, 0}}},
        {"no question yet",
         {{"Sample: s", Use::NoQuestionYet, "Sample:", 0, 0},
          {"Choice 1 c", Use::NoQuestionYet, "Choice", 0, 0},
          {"Question 1 Q", Use::Question, "Question", 1, 0}}},
        {"a 5th sample", fiveSamples},
        {"an 11th pattern", elevenChoices},
        {"after a 17th question", withSeventeenQuestions({{"Sample: s", Use::AfterLastQuestion, "Sample:", 16, 0},
                                                          {"Question 18 Q", Use::AfterLastQuestion, "Question", 16, 0},
                                                          {"note", Use::NoKeyword, "note", 16, 0}})},
    };
}

TEST(LibraryReader, SaysWhatBecameOfEachLine)
{
    for (const ReaderCase &c : readerCases()) {
        SCOPED_TRACE(c.name);
        LibraryReader reader;
        reader.readHeader("Header rest");
        EXPECT_EQ(reader.result().name, "Header");
        for (const ReadLine &expected : c.lines) {
            const LibraryLine line = reader.readLine(expected.line);
            EXPECT_EQ(line.use, expected.use) << expected.line;
            EXPECT_EQ(line.keyword, expected.keyword) << expected.line;
            EXPECT_EQ(line.question, expected.question) << expected.line;
            EXPECT_EQ(line.position, expected.position) << expected.line;
        }
    }
}

TEST(LibraryReader, PositionsNameWhatWasRead)
{
    LibraryReader reader;
    reader.readHeader("N");
    const LibraryLine question = reader.readLine("Question 9 What?");
    const LibraryLine sample = reader.readLine("Sample:  two spaces");
    const LibraryLine choice = reader.readLine("Choice x ( a / b ) ...");
    const aTemplate &t = reader.result();
    EXPECT_EQ(t.questions[question.question].text, "What?");
    EXPECT_EQ(t.questions[sample.question].samples[sample.position], " two spaces");
    EXPECT_EQ(t.questions[choice.question].choices[choice.position], "( a / b ) ...");
}

TEST(LibraryReader, KeywordsAreExact)
{
    for (const char *word : {"Question", "Sample:", "Choice"})
        EXPECT_TRUE(isLibraryKeyword(word)) << word;
    for (const char *word : {"question", "Sample", "Choice:", "", "QUESTION", " Choice"})
        EXPECT_FALSE(isLibraryKeyword(word)) << word;
}

} // namespace
