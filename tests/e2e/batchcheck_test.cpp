// SPDX-License-Identifier: GPL-3.0-or-later
// --check and --tidy of the built program's batch mode, on a small set whose French
// pattern puts "de" before a blank (which the joining elides) and whose French answer
// leaves an elision to the writer.
#include "e2e/programrun.h"

#include "data/customtemplate.h"
#include "data/languagetable.h"
#include "data/library.h"
#include "data/state.h"
#include "data/textlines.h"
#include "platform/core/codepage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>

#include <sys/stat.h>

namespace {

class BatchCheck : public testing::Test
{
protected:
    void SetUp() override
    {
        write(QStringLiteral("list.lst"), "set\r\nTest set\r\n");
        writeLibrary("french", ANSI_CHARSET,
                     {"Test-FR", "Question 1 Quel est le but ?",
                      "Choice 1 Afin de ... , nous proposons une m\u00E9thode .", "Question 2 Mots-cl\u00E9s",
                      "Choice 1 ..."});
        writeLibrary("english", ANSI_CHARSET,
                     {"Test-EN", "Question 1 What is the aim?", "Choice 1 We aim to ... .", "Question 2 Key words",
                      "Choice 1 ..."});
        WorkingState answers;
        initRecord(answers);
        answers.records[1].blanks[1] = "expliquer que il";
        answers.records[1].blanks[2] = "explain it";
        answers.records[2].blanks[1] = "a, b";
        answers.records[2].blanks[2] = "x, y, z";
        write(QStringLiteral("answers.ini"), writeCustomTemplate(answers));
    }

    void write(const QString &name, std::string_view bytes) const
    {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), qint64(bytes.size()));
    }

    void writeLibrary(const char *stem, int charset, std::initializer_list<const char *> lines) const
    {
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("set")));
        TextLineWriter library;
        for (const char *line : lines)
            library.writeLine(scrambleLine(CodePage::fromUnicode(charset, QString::fromUtf8(line)).bytes));
        write(QStringLiteral("set/") + QString::fromLatin1(stem) + QStringLiteral(".lib"), library.bytes());
    }

    ProgramRun run(QStringList options) const
    {
        return runProgram(QStringList{QStringLiteral("--batch"), QStringLiteral("answers.ini"), QStringLiteral("--set"),
                                      QStringLiteral("set"), QStringLiteral("--primary"), QStringLiteral("french"),
                                      QStringLiteral("--secondary"), QStringLiteral("english")}
                              + options,
                          m_dir.path());
    }

    QString read(const QString &name) const
    {
        QFile file(m_dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("(missing)");
    }

    QTemporaryDir m_dir;
};

const char *const Findings = "french: elision: \"que il\" \u2192 \"qu\u2019il\"\n"
                             "french: keywords: 2 key words, 3 to 8 expected\n"
                             "french: parallel: 2 key words in Fran\u00E7ais but 3 in English\n"
                             "french: length: 8 words (target at most 249)\n"
                             "english: length: 5 words (target at most 249)\n";

TEST_F(BatchCheck, CheckPrintsTheFindingsWithoutAnOutputFile)
{
    const ProgramRun result = run({QStringLiteral("--check")});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    EXPECT_EQ(result.output.toStdString(), Findings);
    EXPECT_EQ(result.errors, QString());
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 2) << "nothing written beside list.lst and answers.ini";
}

TEST_F(BatchCheck, CheckNamesTheTargetsLinesItCannotRead)
{
    write(QStringLiteral("set/targets.cfg"), "english 200\nklingon 10\n\x01\xff garbage\nfrench 20 30\nfrench 50\n");
    const ProgramRun result = run({QStringLiteral("--check")});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    const QStringList lines = result.output.split(u'\n');
    ASSERT_GE(lines.size(), 4) << result.output.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("targets.cfg:2: unknown language \"klingon\""));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("targets.cfg:3: "))) << lines[1].toStdString();
    EXPECT_EQ(lines[2], QStringLiteral("targets.cfg:4: the minimum 30 is above the maximum 20"));
    EXPECT_EQ(lines[3], QStringLiteral("french: elision: \"que il\" \u2192 \"qu\u2019il\""));
    // The lines it could read still count.
    EXPECT_TRUE(result.output.contains(QStringLiteral("french: length: 8 words (target at most 50)")))
        << result.output.toStdString();
    EXPECT_TRUE(result.output.contains(QStringLiteral("english: length: 5 words (target at most 200)")));
}

TEST_F(BatchCheck, ATargetsFileThatIsAFifoIsNeverOpened)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(m_dir.filePath(QStringLiteral("set/targets.cfg"))).constData(), 0600), 0);
    const ProgramRun result = run({QStringLiteral("--check")});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    EXPECT_TRUE(result.output.startsWith(QStringLiteral("targets.cfg:0: cannot read: it is a FIFO (named pipe)\n")))
        << result.output.toStdString();
}

TEST_F(BatchCheck, TidyWritesTheTidiedAbstract)
{
    const ProgramRun result = run({QStringLiteral("--tidy"), QStringLiteral("--output"), QStringLiteral("out.txt")});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    EXPECT_EQ(result.output, QString());
    const QStringList lines = read(QStringLiteral("out.txt")).split(u'\n');
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0].toStdString(), "    Afin d\u2019expliquer qu\u2019il, nous proposons une m\u00E9thode.");
    EXPECT_EQ(lines[4].toStdString(), "    We aim to explain it.");
    EXPECT_EQ(lines[6].toStdString(), "    Key words: x, y, z");

    // Checked after tidying, the findings left are those tidy leaves to the writer; the
    // elided "qu’il" is one word.
    const ProgramRun checked = run(
        {QStringLiteral("--tidy"), QStringLiteral("--check"), QStringLiteral("--output"), QStringLiteral("out.rtf")});
    EXPECT_EQ(checked.exitCode, 0);
    EXPECT_EQ(checked.output.toStdString(), "french: keywords: 2 key words, 3 to 8 expected\n"
                                            "french: parallel: 2 key words in Fran\u00E7ais but 3 in English\n"
                                            "french: length: 7 words (target at most 249)\n"
                                            "english: length: 5 words (target at most 249)\n");
    EXPECT_TRUE(read(QStringLiteral("out.rtf")).startsWith(QStringLiteral("{\\rtf1")));
}

TEST_F(BatchCheck, FailuresStayOneLineOnStandardError)
{
    const ProgramRun result = runProgram({QStringLiteral("--batch"), QStringLiteral("missing.ini"),
                                          QStringLiteral("--set"), QStringLiteral("set"), QStringLiteral("--primary"),
                                          QStringLiteral("french"), QStringLiteral("--check")},
                                         m_dir.path());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.output, QString());
    EXPECT_EQ(result.errors.count(u'\n'), 1) << result.errors.toStdString();
}

TEST_F(BatchCheck, CheckAndTidyNeedBatch)
{
    for (const char *option : {"--check", "--tidy"}) {
        const ProgramRun result = runProgram({QString::fromLatin1(option)}, m_dir.path());
        EXPECT_EQ(result.exitCode, 1) << option;
        EXPECT_TRUE(result.errors.contains(QStringLiteral("is used with --batch only"))) << result.errors.toStdString();
    }
}

} // namespace

namespace {

TEST_F(BatchCheck, ProfileChosenByName)
{
    write(QStringLiteral("profiles.cfg"), "profile Tiny journal\nsource S, 2024\nfrench 5\nkeywords english 4 6 ;\n");
    const ProgramRun result
        = run({QStringLiteral("--check"), QStringLiteral("--profile"), QStringLiteral("Tiny journal")});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    // The profile's French target and key words; English keeps the set's target.
    EXPECT_TRUE(result.output.contains(QStringLiteral("french: length: 8 words, target at most 5")))
        << result.output.toStdString();
    EXPECT_TRUE(result.output.contains(QStringLiteral("english: keywords: 3 key words, 4 to 6 expected")));
    EXPECT_TRUE(result.output.contains(QStringLiteral("english: length: 5 words (target at most 249)")));
}

TEST_F(BatchCheck, AnUnknownProfileFailsAndNamesTheKnownOnes)
{
    write(QStringLiteral("profiles.cfg"), "profile A\nsource S\nenglish 9\nprofile B\nsource S\nfrench 9\n");
    const ProgramRun result = run({QStringLiteral("--check"), QStringLiteral("--profile"), QStringLiteral("C")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.errors.contains(QStringLiteral("no journal profile \"C\"; the profiles are \"A\", \"B\"")))
        << result.errors.toStdString();
    EXPECT_EQ(result.output, QString());
}

} // namespace

namespace {

TEST_F(BatchCheck, OneLanguageAloneForTheSubmissionForm)
{
    const ProgramRun result = run({QStringLiteral("--language"), QStringLiteral("english"), QStringLiteral("--output"),
                                   QStringLiteral("english.txt")});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    EXPECT_EQ(read(QStringLiteral("english.txt")), QStringLiteral("We aim to explain it.\n\nx; y; z\n"));

    const ProgramRun rtf = run({QStringLiteral("--language"), QStringLiteral("english"), QStringLiteral("--output"),
                                QStringLiteral("english.rtf")});
    EXPECT_EQ(rtf.exitCode, 1);
    EXPECT_TRUE(rtf.errors.contains(QStringLiteral("--language writes a .txt output only")))
        << rtf.errors.toStdString();
}

} // namespace
