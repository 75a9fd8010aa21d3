// SPDX-License-Identifier: GPL-3.0-or-later
#include "librarycheck.h"
#include "librarytext.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

const std::string English = "Abstract-EN v1\n"
                            "Question 1 What is the subject?\n"
                            "Sample: This paper describes a parser.\n"
                            "Choice 1 This paper ( describes / presents ) a new ... .\n"
                            "Choice 2 We study ... .\n"
                            "Question 2 Key words\n"
                            "Choice 1 ...\n";

const std::string Chinese = "摘要 v1\n"
                            "Question 1 论文的主题是什么？\n"
                            "Sample: 本文描述了一种解析器。\n"
                            "Choice 1 本文(提出/介绍)了一种新的…。\n"
                            "Choice 2 我们研究…。\n"
                            "Question 2 关键词\n"
                            "Choice 1 …\n";

const std::string Russian = "Реферат v1\n"
                            "Question 1 Какова тема статьи?\n"
                            "Sample: Статья описывает парсер.\n"
                            "Choice 1 Статья ( описывает / представляет ) новый ... .\n"
                            "Choice 2 Мы изучаем ... .\n"
                            "Question 2 Ключевые слова\n"
                            "Choice 1 ...\n";

std::vector<std::string> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + '\n';
    return text;
}

/// `text` with line `number` (1-based) replaced.
std::string replaced(const std::string &text, int number, const std::string &line)
{
    std::vector<std::string> lines = linesOf(text);
    lines.at(size_t(number - 1)) = line;
    return joined(lines);
}

/// `text` with `added` inserted so that its first line becomes line `number`.
std::string inserted(const std::string &text, int number, const std::vector<std::string> &added)
{
    std::vector<std::string> lines = linesOf(text);
    lines.insert(lines.begin() + (number - 1), added.begin(), added.end());
    return joined(lines);
}

std::string removed(const std::string &text, int number)
{
    std::vector<std::string> lines = linesOf(text);
    lines.erase(lines.begin() + (number - 1));
    return joined(lines);
}

std::vector<std::string> numbered(const std::string &prefix, const std::string &suffix, int from, int to)
{
    std::vector<std::string> lines;
    for (int i = from; i <= to; ++i)
        lines.push_back(prefix + std::to_string(i) + suffix);
    return lines;
}

std::string repeatedWord(const std::string &word, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += ' ' + word;
    return text;
}

std::string seventeenQuestions()
{
    std::vector<std::string> lines = {"Many v1"};
    for (int n = 1; n <= 17; ++n) {
        lines.push_back("Question " + std::to_string(n) + " Q");
        lines.push_back("Choice 1 ...");
    }
    return joined(lines);
}

struct File
{
    const char *name;
    std::string text;
};

struct Expected
{
    const char *file;
    int line;
    bool warning;
    const char *needle; ///< a part of the message
};

struct CheckCase
{
    const char *name;
    std::vector<File> files;
    std::vector<Expected> findings;
};

constexpr bool Error = false;
constexpr bool Warning = true;

std::vector<CheckCase> checkCases()
{
    return {
        {"clean library", {{"english.txt", English}}, {}},
        {"clean set", {{"english.txt", English}, {"chinese.txt", Chinese}, {"russian.txt", Russian}}, {}},
        {"list left open",
         {{"english.txt", replaced(English, 4, "Choice 1 This paper ( describes / presents a new ... .")}},
         {{"english.txt", 4, Error, "a choice list is left open"}}},
        {"17th question",
         {{"english.txt", seventeenQuestions()}},
         {{"english.txt", 34, Error, "a 17th question is ignored"}}},
        {"5th sample",
         {{"english.txt", inserted(English, 4, numbered("Sample: more ", "", 2, 5))}},
         {{"english.txt", 7, Error, "a 5th sample of question 1 is ignored"}}},
        {"11th pattern",
         {{"english.txt", inserted(English, 6, numbered("Choice ", " x ... .", 3, 11))}},
         {{"english.txt", 14, Error, "an 11th pattern of question 1 is ignored"}}},
        {"Sample before the first Question",
         {{"english.txt", inserted(English, 2, {"Sample: early"})}},
         {{"english.txt", 2, Error, "Sample: before the first Question is ignored"}}},
        {"Choice before the first Question",
         {{"english.txt", inserted(English, 2, {"Choice 1 early ..."})}},
         {{"english.txt", 2, Error, "Choice before the first Question is ignored"}}},
        {"text the code page cannot hold",
         {{"english.txt", replaced(English, 3, "Sample: 中文")}},
         {{"english.txt", 3, Error, "windows-1252 cannot hold '中' (U+4E2D), '文' (U+6587)"}}},
        {"byte below 32",
         {{"english.txt", replaced(English, 3, "Sample:\tTabbed")}},
         {{"english.txt", 3, Error, "control characters cannot be stored: U+0009"}}},
        {"key words without a blank",
         {{"english.txt", replaced(English, 7, "Choice 1 none")}},
         {{"english.txt", 7, Error, "key-words question (the last) needs exactly one blank, not 0"}}},
        {"key words with two blanks",
         {{"english.txt", replaced(English, 7, "Choice 1 ... ; ...")}},
         {{"english.txt", 7, Error, "exactly one blank, not 2"}}},
        {"nine alternatives",
         {{"english.txt", replaced(English, 4, "Choice 1 ( a / b / c / d / e / f / g / h / i ) ...")}},
         {{"english.txt", 4, Error, "a choice list of 9 alternatives: the wizard's lists hold at most 8"}}},
        {"eight alternatives fit",
         {{"english.txt", replaced(English, 4, "Choice 1 ( a / b / c / d / e / f / g / h ) ...")}},
         {}},
        {"33 blanks",
         {{"english.txt", replaced(English, 5, "Choice 2" + repeatedWord("...", 33))}},
         {{"english.txt", 5, Error, "33 blanks: an answer holds at most 32"}}},
        {"11 lists",
         {{"english.txt", replaced(English, 5, "Choice 2" + repeatedWord("( a / b )", 11))}},
         {{"english.txt", 5, Error, "11 choice lists: an answer holds at most 10"}}},
        {"two-language page of 34 blanks",
         {{"english.txt", replaced(English, 5, "Choice 2" + repeatedWord("...", 17))}},
         {{"english.txt", 5, Warning, "make a page of 34 blanks: an answer holds at most 32"}}},
        {"two-language page of 32 blanks fits",
         {{"english.txt", replaced(English, 5, "Choice 2" + repeatedWord("...", 16))}},
         {}},
        {"two-language page of 12 lists",
         {{"english.txt", replaced(English, 5, "Choice 2" + repeatedWord("( a )", 6))}},
         {{"english.txt", 5, Warning, "make a page of 12 choice lists: an answer holds at most 10"}}},
        {"page counted with another language",
         {{"english.txt", replaced(English, 5, "Choice 2" + repeatedWord("...", 12))},
          {"russian.txt", replaced(Russian, 5, "Choice 2" + repeatedWord("...", 21))}},
         {{"english.txt", 5, Warning, "the one of russian.txt line 5 make a page of 33 blanks"},
          {"russian.txt", 5, Error, "pattern 2 of question 1 has blank, blank"},
          {"russian.txt", 5, Warning, "page of 42 blanks"}}},
        {"blank glued to punctuation",
         {{"english.txt", replaced(English, 5, "Choice 2 We study ..., then (...)")}},
         {{"english.txt", 5, Warning, "'...,' is label text, not a blank"},
          {"english.txt", 5, Warning, "'(...)' is label text, not a blank"}}},
        {"dots glued to a word are text", {{"english.txt", replaced(English, 5, "Choice 2 and so on... ...")}}, {}},
        {"Windows-1252 ellipsis",
         {{"english.txt", replaced(English, 5, "Choice 2 We study … .")}},
         {{"english.txt", 5, Warning, "'…' is label text in this language: a blank is written '...'"}}},
        {"dots in Chinese",
         {{"chinese.txt", replaced(Chinese, 5, "Choice 2 我们研究...。")}},
         {{"chinese.txt", 5, Warning, "'...' is label text in this language: a blank is written '…'"}}},
        {"header is a keyword line",
         {{"english.txt", replaced(English, 1, "Question 0 Header")}},
         {{"english.txt", 1, Error, "line 1 is the header: 'Question' becomes the library's name"}}},
        {"near keywords",
         {{"english.txt", inserted(English, 4, {"sample: lower", "Choice: colon", "Sample no colon"})}},
         {{"english.txt", 4, Error, "'sample:' is no keyword"},
          {"english.txt", 5, Error, "'Choice:' is no keyword"},
          {"english.txt", 6, Error, "'Sample' is no keyword"}}},
        {"mis-capitalised Question makes the question before it the key-words page",
         {{"english.txt", replaced(English, 6, "question 2 Key words")}},
         {{"english.txt", 4, Error, "key-words question (the last) takes no choice list"},
          {"english.txt", 6, Error, "'question' is no keyword"}}},
        {"nested list",
         {{"english.txt", replaced(English, 4, "Choice 1 This paper ( describes ( well ) / presents ) a new ... .")}},
         {{"english.txt", 4, Error, "a '(' inside a choice list is text there"},
          {"english.txt", 4, Error, "a ')' outside a choice list is label text"}}},
        {"nested list in Chinese",
         {{"chinese.txt", replaced(Chinese, 4, "Choice 1 本文(提(出)/介绍)了一种新的…。")}},
         {{"chinese.txt", 4, Error, "a '(' inside a choice list is text there"},
          {"chinese.txt", 4, Error, "a ')' outside a choice list is label text"}}},
        {"blank inside a list",
         {{"english.txt", replaced(English, 4, "Choice 1 This paper ( describes / ... ) a new ... .")}},
         {{"english.txt", 4, Error, "a blank inside a choice list is text there"}}},
        {"ellipsis inside a Chinese list",
         {{"chinese.txt", replaced(Chinese, 4, "Choice 1 本文(提出/…)了一种新的…。")}},
         {{"chinese.txt", 4, Error, "a blank inside a choice list is text there"}}},
        {"dots inside a list are text in Chinese",
         {{"chinese.txt", replaced(Chinese, 4, "Choice 1 本文(提出/...)了一种新的…。")}},
         {}},
        {"stray closing bracket",
         {{"english.txt", replaced(English, 5, "Choice 2 We study ... ) .")}},
         {{"english.txt", 5, Error, "a ')' outside a choice list is label text"}}},
        {"stray closing bracket in Chinese",
         {{"chinese.txt", replaced(Chinese, 5, "Choice 2 我们研究…)。")}},
         {{"chinese.txt", 5, Error, "a ')' outside a choice list is label text"}}},
        {"closing bracket glued to a word is text",
         {{"english.txt", replaced(English, 5, "Choice 2 We study ... (sic) .")}},
         {}},
        {"list in a key-words pattern",
         {{"english.txt", replaced(English, 7, "Choice 1 ( Key words / Keywords ) ...")}},
         {{"english.txt", 7, Error, "key-words question (the last) takes no choice list"}}},
        {"space before Chinese text",
         {{"chinese.txt", replaced(Chinese, 5, "Choice 2 我们 研究…。")}},
         {{"chinese.txt", 5, Error, "a space next to Chinese or Japanese text stays in the sentence"}}},
        {"space between Chinese text and a blank",
         {{"chinese.txt", replaced(Chinese, 5, "Choice 2 我们研究 …。")}},
         {{"chinese.txt", 5, Error, "a space next to Chinese or Japanese text"}}},
        {"space inside a Chinese list",
         {{"chinese.txt", replaced(Chinese, 4, "Choice 1 本文(提出 / 介绍)了一种新的…。")}},
         {{"chinese.txt", 4, Error, "a space next to Chinese or Japanese text"}}},
        {"space between Latin text and Chinese",
         {{"chinese.txt", replaced(Chinese, 5, "Choice 2 我们用 SQL研究…。")}},
         {{"chinese.txt", 5, Error, "a space next to Chinese or Japanese text"}}},
        {"spaces between Latin and digit runs in Chinese",
         {{"chinese.txt", replaced(Chinese, 5, "Choice 2 我们研究…,r = 0.45。")}},
         {}},
        {"space next to Japanese text",
         {{"japanese.txt", replaced(Chinese, 5, "Choice 2 これは …です。")}},
         {{"japanese.txt", 5, Error, "a space next to Chinese or Japanese text"}}},
        {"spaces in an English pattern", {{"english.txt", replaced(English, 5, "Choice 2 We  study ...  .")}}, {}},
        {"spaces in Chinese samples and questions are not patterns",
         {{"chinese.txt", replaced(Chinese, 3, "Sample: 本文 描述了一种解析器。")}},
         {}},
        {"a character the code page cannot hold, on a Question line",
         {{"english.txt", replaced(English, 2, "Question 1 What is the 主题?")}},
         {{"english.txt", 2, Error, "windows-1252 cannot hold '主' (U+4E3B), '题' (U+9898)"}}},

        {"empty library", {{"english.txt", ""}}, {{"english.txt", 1, Error, "the library is empty"}}},
        {"no questions",
         {{"english.txt", "Name only\n\nSample: s\n"}},
         {{"english.txt", 1, Error, "the library has no questions"},
          {"english.txt", 3, Error, "Sample: before the first Question"}}},
        {"invalid UTF-8",
         {{"english.txt", replaced(English, 3, "Sample: \xC3")}},
         {{"english.txt", 3, Error, "not valid UTF-8"}}},
        {"unknown language", {{"klingon.txt", English}}, {{"klingon.txt", 1, Error, "names no language"}}},
        {"different number of questions",
         {{"english.txt", English}, {"chinese.txt", Chinese + "Question 3 额外\nChoice 1 …\n"}},
         {{"chinese.txt", 1, Error, "3 questions, but english.txt has 2"}}},
        {"different number of samples",
         {{"english.txt", English}, {"russian.txt", removed(Russian, 3)}},
         {{"russian.txt", 2, Error, "question 1 has 0 samples, but english.txt (line 2) has 1"}}},
        {"different number of patterns",
         {{"english.txt", English}, {"chinese.txt", removed(Chinese, 5)}},
         {{"chinese.txt", 2, Error, "question 1 has 1 patterns, but english.txt (line 2) has 2"}}},
        {"patterns that do not line up",
         {{"english.txt", English}, {"russian.txt", replaced(Russian, 4, "Choice 1 Статья описывает новый ... .")}},
         {{"russian.txt", 4, Error,
           "pattern 1 of question 1 has blank, but in english.txt line 4 it has list, blank"}}},
        {"order of blanks and lists counts",
         {{"chinese.txt", Chinese}, {"english.txt", replaced(English, 4, "Choice 1 A new ... ( is / was ) shown .")}},
         {{"english.txt", 4, Error, "has blank, list, but in chinese.txt line 4 it has list, blank"}}},
    };
}

std::vector<LibraryFile> libraryFiles(const std::vector<File> &files)
{
    std::vector<LibraryFile> result;
    for (const File &file : files)
        result.push_back({QString::fromUtf8(file.name), false, file.text});
    return result;
}

TEST(LibraryCheck, FindsEachFault)
{
    for (const CheckCase &c : checkCases()) {
        SCOPED_TRACE(c.name);
        const Findings findings = checkTemplateSet(libraryFiles(c.files));
        std::string all;
        for (const Finding &f : findings)
            all += formatFinding(f).toStdString() + '\n';
        ASSERT_EQ(findings.size(), c.findings.size()) << all;
        for (size_t i = 0; i < findings.size(); ++i) {
            EXPECT_EQ(findings[i].file, QString::fromUtf8(c.findings[i].file)) << all;
            EXPECT_EQ(findings[i].line, c.findings[i].line) << all;
            EXPECT_EQ(findings[i].warning, c.findings[i].warning) << all;
            EXPECT_TRUE(findings[i].message.contains(QString::fromUtf8(c.findings[i].needle))) << all;
        }
    }
}

TEST(LibraryCheck, StoredLibrariesAreCheckedLikeTheirSources)
{
    for (const CheckCase &c : checkCases()) {
        SCOPED_TRACE(c.name);
        std::vector<LibraryFile> files = libraryFiles(c.files);
        const Findings fromSources = checkTemplateSet(files);
        if (hasErrors(fromSources))
            continue; // a source with errors is not encoded
        for (LibraryFile &file : files) {
            Findings none;
            const LibraryText text = readSourceText(file.name, languageOfFile(file.name), file.bytes, none);
            file.bytes = storedBytes(text);
            file.stored = true;
        }
        const Findings fromLibraries = checkTemplateSet(files);
        ASSERT_EQ(fromLibraries.size(), fromSources.size());
        for (size_t i = 0; i < fromSources.size(); ++i)
            EXPECT_EQ(fromLibraries[i], fromSources[i]);
    }
}

TEST(LibraryCheck, FormatsFindingsLikeACompiler)
{
    EXPECT_EQ(formatFinding({QStringLiteral("set/english.txt"), 7, QStringLiteral("a message")}),
              QStringLiteral("set/english.txt:7: a message"));
    EXPECT_EQ(formatFinding({QStringLiteral("50%1.txt"), 2, QStringLiteral("%2 odd"), true}),
              QStringLiteral("50%1.txt:2: warning: %2 odd"));
}

} // namespace
