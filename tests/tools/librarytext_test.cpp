// SPDX-License-Identifier: GPL-3.0-or-later
#include "librarytext.h"
#include "sourcetext.h"

#include "data/library.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

struct RoundTripCase
{
    const char *file;
    std::string source;
};

const RoundTripCase RoundTrips[] = {
    {"english.txt",
     "Abstract-EN v1\nQuestion 1 What?\nSample: A caf\xC3\xA9 \xE2\x80\x9Cquoted\xE2\x80\xA6\xE2\x80\x9D\n"},
    {"english.txt", "no final line end\nlast"},
    {"english.txt", "empty lines\n\n\n"},
    {"english.txt", ""},
    {"english.txt", "\n"},
    {"german.txt", "Schl\xC3\xBCsselw\xC3\xB6rter: Stra\xC3\x9F"
                   "e \xE2\x82\xAC\n"},
    {"russian.txt",
     "\xD0\x9A\xD0\xBB\xD1\x8E\xD1\x87 \xC2\xAB\xD1\x81\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xBE\xC2\xBB \xE2\x84\x96"
     "5\n"},
    {"chinese.txt", "\xE6\x9C\xAC\xE6\x96\x87(\xE6\x8F\x90\xE5\x87\xBA/"
                    "\xE4\xBB\x8B\xE7\xBB\x8D)\xE4\xBA\x86\xE2\x80\xA6\xE3\x80\x82\n"},
    {"japanese.txt", "\xE3\x82\xAD\xE3\x83\x89 \xE7\xAF\x84\xE4\xBE\x8B\n"},
    {"spanish.txt", "\xC2\xBF\xC3\x91"
                    "and\xC3\xBA?\n"},
    {"french.txt", std::string(40000, 'x') + "\n"},
};

TEST(LibraryText, EncodeThenDecodeGivesTheSourceBack)
{
    for (const RoundTripCase &c : RoundTrips) {
        const QString file = QString::fromLatin1(c.file);
        Findings findings;
        const LibraryText source = readSourceText(file, languageOfFile(file), c.source, findings);
        EXPECT_TRUE(findings.empty()) << c.source;
        const std::string stored = storedBytes(source);
        const LibraryText library = readStoredText(file, languageOfFile(file), stored, findings);
        EXPECT_TRUE(findings.empty()) << c.source;
        EXPECT_EQ(library.lines, source.lines);
        EXPECT_EQ(sourceBytes(library), c.source);
    }
}

TEST(LibraryText, CrLfSourcesDecodeWithLf)
{
    Findings findings;
    const LibraryText text = readSourceText(QStringLiteral("english.txt"), 1, "a\r\nb\r\nc", findings);
    EXPECT_TRUE(findings.empty());
    EXPECT_EQ(text.lines, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(sourceBytes(text), "a\nb\nc");
}

TEST(LibraryText, StoredBytesAreWhatTheProgramReads)
{
    Findings findings;
    const std::string source = "Abstract-DE x\nQuestion 1 Worum geht es?\nSample: \xC3\x9C"
                               "ber Stra\xC3\x9F"
                               "en.\n"
                               "Choice 1 Es geht um ( \xC3\xB6l / Wasser ) ... .\n";
    const LibraryText text = readSourceText(QStringLiteral("german.txt"), 3, source, findings);
    const std::string stored = storedBytes(text);
    for (char c : stored) {
        if (static_cast<unsigned char>(c) < 32) {
            EXPECT_TRUE(c == '\r' || c == '\n') << "only line ends hold bytes below 32";
        }
    }
    EXPECT_TRUE(stored.ends_with("\r\n"));
    const aTemplate t = loadLibrary(stored);
    EXPECT_EQ(t.name, "Abstract-DE");
    ASSERT_EQ(t.count, 1);
    EXPECT_EQ(t.questions[1].text, "Worum geht es?");
    EXPECT_EQ(t.questions[1].samples[1], "\xDC"
                                         "ber Stra\xDF"
                                         "en.");
    EXPECT_EQ(t.questions[1].choices[1], "Es geht um ( \xF6l / Wasser ) ... .");
}

TEST(LibraryText, ByteOrderMarkIsSkipped)
{
    Findings findings;
    const LibraryText text = readSourceText(QStringLiteral("english.txt"), 1, "\xEF\xBB\xBFName\n", findings);
    EXPECT_TRUE(findings.empty());
    EXPECT_EQ(text.lines, std::vector<std::string>{"Name"});
}

struct RefusedCase
{
    int charset;
    std::string utf8;
    const char *problem;
    std::string kept; ///< the line as far as it goes, so that the fault is its only finding
};

TEST(SourceText, RefusesWhatCannotBeStored)
{
    const RefusedCase cases[] = {
        {0, "a\tb", "control characters cannot be stored: U+0009", "a?b"},
        {0, "a\rb", "control characters cannot be stored: U+000D", "a?b"},
        {134, "\x1A", "control characters cannot be stored: U+001A", "?"},
        {0, "Question 1 \xE6\x9C\xAC", "windows-1252 cannot hold '\xE6\x9C\xAC' (U+672C)", "Question 1 ?"},
        {204, "caf\xC3\xA9", "windows-1251 cannot hold '\xC3\xA9' (U+00E9)", "caf?"},
        {134, "\xF0\x9F\x98\x80", "GBK cannot hold '\xF0\x9F\x98\x80' (U+1F600)", "?"},
        {0, "a\xEF\xBB\xBF", "windows-1252 cannot hold U+FEFF", "a?"},
        {0, "bad \xC3", "not valid UTF-8", "bad ?"},
        {134, "\xFF", "not valid UTF-8", "?"},
    };
    for (const RefusedCase &c : cases) {
        const EncodedLine line = encodeSourceLine(c.charset, c.utf8);
        EXPECT_FALSE(line.ok()) << c.utf8;
        EXPECT_EQ(line.problem, QString::fromUtf8(c.problem)) << c.utf8;
        EXPECT_EQ(line.bytes, c.kept) << c.utf8;
    }
}

TEST(SourceText, RefusedLinesAreReportedWithTheirNumbers)
{
    Findings findings;
    readSourceText(QStringLiteral("english.txt"), 1, "ok\nbad\tline\nok\n\xE4\xB8\xAD\n", findings);
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].line, 2);
    EXPECT_EQ(findings[1].line, 4);
    EXPECT_FALSE(findings[0].warning);
}

TEST(LibraryText, StoredFilesAreReadAsTheProgramReadsThem)
{
    Findings findings;
    const std::string stored = scrambleLine("one") + "\r\n" + scrambleLine("two") + "\r" + scrambleLine("three")
                               + "\x1A" + scrambleLine("hidden") + "\r\n";
    const LibraryText text = readStoredText(QStringLiteral("english.lib"), 1, stored, findings);
    EXPECT_TRUE(findings.empty());
    EXPECT_EQ(text.lines, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_FALSE(text.lastLineEnded);
}

TEST(LibraryText, StoredFaultsAreReported)
{
    struct Case
    {
        const char *file;
        std::string stored;
        int line;
        const char *message;
    };
    const Case cases[] = {
        {"english.lib", scrambleLine("a") + "\r\n" + scrambleLine("b") + "\n" + scrambleLine("c") + "\r\n", 2,
         "stored byte 0x0A comes from no plain text"},
        {"english.lib", scrambleLine("a") + "\t\x01\t" + "\r\n", 1, "stored byte 0x09, 0x01 comes from no plain text"},
        {"chinese.lib", scrambleLine("ok") + "\r\n" + scrambleLine("\x81") + "\r\n", 2, "bytes that are not GBK text"},
        {"chinese.lib", scrambleLine("ok") + "\r\n" + scrambleLine("\xD6\xD0\xD6"), 2, "bytes that are not GBK text"},
    };
    for (const Case &c : cases) {
        Findings findings;
        readStoredText(QString::fromLatin1(c.file), languageOfFile(QString::fromLatin1(c.file)), c.stored, findings);
        ASSERT_EQ(findings.size(), 1u) << c.message;
        EXPECT_EQ(findings[0].line, c.line);
        EXPECT_TRUE(findings[0].message.startsWith(QString::fromLatin1(c.message)))
            << findings[0].message.toStdString();
    }
}

TEST(LibraryText, LanguageOfFileIsItsStem)
{
    EXPECT_EQ(languageOfFile(QStringLiteral("english.txt")), 1);
    EXPECT_EQ(languageOfFile(QStringLiteral("some/dir/russian.lib")), 5);
    EXPECT_EQ(languageOfFile(QStringLiteral("japanese")), 4);
    EXPECT_EQ(languageOfFile(QStringLiteral("English.txt")), -1);
    EXPECT_EQ(languageOfFile(QStringLiteral("english.lib.txt")), -1);
    EXPECT_EQ(languageOfFile(QStringLiteral("klingon.txt")), -1);
}

} // namespace
