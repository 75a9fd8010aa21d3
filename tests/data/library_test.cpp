// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/library.h"

#include "data/libraryfixture.h"
#include "support/goldenlibrary.h"
#include "support/scratchdir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <vector>

// Readable failures: the template as the wizard would see it.
void PrintTo(const aTemplate &t, std::ostream *os)
{
    *os << "name \"" << t.name << "\", " << t.count << " questions";
    for (int n = 1; n <= t.count; ++n) {
        const aQuestion &q = t.questions[n];
        *os << "\n  Q" << n << " \"" << q.text << '"';
        for (int i = 1; i <= q.sampleCount; ++i)
            *os << "\n    sample \"" << q.samples[i] << '"';
        for (int i = 1; i <= q.choiceCount; ++i)
            *os << "\n    choice \"" << q.choices[i] << '"';
    }
}

namespace {

struct Question
{
    std::string text;
    std::vector<std::string> samples;
    std::vector<std::string> choices;
};

aTemplate makeTemplate(std::string name, const std::vector<Question> &questions)
{
    aTemplate t;
    t.name = std::move(name);
    for (const Question &question : questions) {
        aQuestion &q = t.questions[++t.count];
        q.text = question.text;
        for (const std::string &sample : question.samples)
            q.samples[++q.sampleCount] = sample;
        for (const std::string &choice : question.choices)
            q.choices[++q.choiceCount] = choice;
    }
    return t;
}

std::vector<std::string> repeated(const std::string &prefix, int count)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back(prefix + std::to_string(i));
    return lines;
}

/// Stored lines joined by `end` (the plain lines are scrambled one by one).
std::string storedWith(const std::vector<std::string> &plainLines, std::string_view end)
{
    std::string bytes;
    for (const std::string &line : plainLines)
        bytes += scrambleLine(line) + std::string(end);
    return bytes;
}

const std::vector<std::string> ExampleLines = {
    "Abstract-EN version 2",
    "Question 1 What is the subject of the paper?",
    "Sample: This paper describes a new parser.",
    "",
    "Choice 1 This paper ( describes / presents ) ... .",
    "Choice 2 The subject of this paper is ... .",
    "Question 2 Key words",
    "Choice 1 ...",
};

const aTemplate Example = makeTemplate(
    "Abstract-EN", {{"What is the subject of the paper?",
                     {"This paper describes a new parser."},
                     {"This paper ( describes / presents ) ... .", "The subject of this paper is ... ."}},
                    {"Key words", {}, {"..."}}});

struct LibraryCase
{
    const char *name;
    std::string stored;
    aTemplate expected;
};

std::vector<LibraryCase> libraryCases()
{
    const std::string longText(70000, 'w');
    std::vector<std::string> manyQuestions = {"Many"};
    std::vector<Question> sixteen;
    for (int n = 1; n <= 17; ++n) {
        manyQuestions.push_back("Question " + std::to_string(n) + " Q" + std::to_string(n));
        manyQuestions.push_back("Sample: S" + std::to_string(n));
        manyQuestions.push_back("Choice 1 C" + std::to_string(n));
        if (n <= 16)
            sixteen.push_back({"Q" + std::to_string(n), {"S" + std::to_string(n)}, {"C" + std::to_string(n)}});
    }
    std::vector<std::string> manyLines = {"Many", "Question 1 Q"};
    for (const std::string &s : repeated("Sample: S", 5))
        manyLines.push_back(s);
    for (const std::string &c : repeated("Choice 1 C", 11))
        manyLines.push_back(c);
    manyLines.push_back("Question 2 R");
    manyLines.push_back("Sample: T");

    return {
        {"example library, CR LF", storedWith(ExampleLines, "\r\n"), Example},
        {"example library, CR only", storedWith(ExampleLines, "\r"), Example},
        {"last line without line end",
         storedWith(ExampleLines, "\r\n").substr(0, storedWith(ExampleLines, "\r\n").size() - 2), Example},
        {"empty file", "", aTemplate{}},
        {"header only", storedLibrary({"Name rest of header"}), makeTemplate("Name", {})},
        {"header of spaces", storedLibrary({"   "}), makeTemplate("", {})},
        {"first line is a Question line", storedLibrary({"Question 1 Not read", "Sample: s"}),
         makeTemplate("Question", {})},
        {"question number is its position", storedLibrary({"N", "Question 7 First", "Question 3 Second"}),
         makeTemplate("N", {{"First", {}, {}}, {"Second", {}, {}}})},
        {"indented keywords", storedLibrary({"N", "   Question 1 Q", "  Sample: s", " Choice 1 c"}),
         makeTemplate("N", {{"Q", {"s"}, {"c"}}})},
        {"extra spaces stay in the text", storedLibrary({"N", "Question 1  Q ", "Sample:  s", "Choice 1  c  "}),
         makeTemplate("N", {{" Q ", {" s"}, {" c  "}}})},
        {"keyword alone counts", storedLibrary({"N", "Question", "Sample:", "Choice", "Choice 2"}),
         makeTemplate("N", {{"", {""}, {"", ""}}})},
        {"skipped word is any word", storedLibrary({"N", "Question one Q", "Choice x ( a / b )"}),
         makeTemplate("N", {{"Q", {}, {"( a / b )"}}})},
        {"wrong keywords are ignored",
         storedLibrary({"N", "Question 1 Q", "question 2 q", "Sample s", "sample: s", "Choice: c", "Choice1 c",
                        "QUESTION 3 q", "", "    ", "Note: anything"}),
         makeTemplate("N", {{"Q", {}, {}}})},
        {"tab after a keyword",
         scrambleLine("N") + "\r\n" + scrambleLine("Question 1 Q") + "\r\n" + scrambleLine("Choice") + "\t"
             + scrambleLine("1 c") + "\r\n" + scrambleLine("Sample:") + "\t" + scrambleLine("s") + "\r\n",
         makeTemplate("N", {{"Q", {}, {}}})},
        {"LF-only file is one line", storedWith(ExampleLines, "\n"), makeTemplate("Abstract-EN", {})},
        {"long lines are read whole",
         storedLibrary({"Long", "Question 1 " + longText, "Sample: " + longText, "Choice 1 " + longText}),
         makeTemplate("Long", {{longText, {longText}, {longText}}})},
        {"0x1A ends the file", storedLibrary({"N", "Question 1 Q"}) + "\x1A" + storedLibrary({"Question 2 R"}),
         makeTemplate("N", {{"Q", {}, {}}})},
        {"0x1A inside a line",
         scrambleLine("N") + "\r\n" + scrambleLine("Question 1 Q") + "\x1A" + scrambleLine("more"),
         makeTemplate("N", {{"Q", {}, {}}})},
        {"Sample and Choice before the first Question", storedLibrary({"N", "Sample: s", "Choice 1 c", "Question 1 Q"}),
         makeTemplate("N", {{"Q", {}, {}}})},
        {"17th question and its lines are ignored", storedWith(manyQuestions, "\r\n"), makeTemplate("Many", sixteen)},
        {"5th sample and 11th pattern are ignored", storedWith(manyLines, "\r\n"),
         makeTemplate("Many", {{"Q", repeated("S", 4), repeated("C", 10)}, {"R", {"T"}, {}}})},
    };
}

TEST(Library, LoadsByTheLineGrammar)
{
    for (const LibraryCase &c : libraryCases())
        EXPECT_EQ(loadLibrary(c.stored), c.expected) << c.name;
}

const std::vector<std::string> GoldenLines = {
    "Golden v1",    "Question 1 Caf\xE9?", "Sample: \xFF.", "Choice 1 A ( b / c ) ... .", "Question 2 Key words",
    "Choice 1 ...",
};

TEST(Library, ReadsAndWritesTheGoldenLibrary)
{
    EXPECT_EQ(loadLibrary(GoldenLibrary),
              makeTemplate("Golden", {{"Caf\xE9?", {"\xFF."}, {"A ( b / c ) ... ."}}, {"Key words", {}, {"..."}}}));
    EXPECT_EQ(storedWith(GoldenLines, "\r\n"), GoldenLibrary);
}

TEST(Library, EveryLoadStartsFromAnEmptyTemplate)
{
    const std::string longer = storedLibrary(
        {"Long", "Question 1 A", "Sample: a1", "Sample: a2", "Choice 1 x", "Choice 2 y", "Question 2 B", "Choice 1 z"});
    const std::string shorter = storedLibrary({"Short", "Question 1 C", "Choice 1 w"});
    aTemplate t = loadLibrary(longer);
    ASSERT_EQ(t.count, 2);
    t = loadLibrary(shorter);
    EXPECT_EQ(t, makeTemplate("Short", {{"C", {}, {"w"}}}));
    EXPECT_EQ(t.questions[1].samples[1], "") << "nothing of the earlier load survives";
    EXPECT_EQ(t.questions[1].choices[2], "");
    EXPECT_EQ(t.questions[2], aQuestion{});
}

TEST(Library, LoadsFiles)
{
    const ScratchDir dir;
    const std::filesystem::path path = dir.file("english.lib");
    {
        std::ofstream out(path, std::ios::binary);
        out << storedWith(ExampleLines, "\r\n");
    }
    EXPECT_EQ(loadLibraryFile(path), Example);
    std::filesystem::remove(path);
    EXPECT_EQ(loadLibraryFile(path), aTemplate{}) << "a missing file reads as an empty one";
}

} // namespace
