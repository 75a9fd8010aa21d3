// SPDX-License-Identifier: GPL-3.0-or-later
#include "tool.h"

#include "data/library.h"
#include "data/libraryfixture.h"
#include "data/setlist.h"
#include "support/goldenlibrary.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

const std::string English = "Abstract-EN v1\n"
                            "Question 1 What is the subject?\n"
                            "Choice 1 This paper ( describes / presents ) a new ... .\n"
                            "Question 2 Key words\n"
                            "Choice 1 ...\n";

const std::string German = "Abstract-DE v1\n"
                           "Question 1 Worum geht es?\n"
                           "Choice 1 Der Aufsatz ( beschreibt / stellt vor ) ein neues ... .\n"
                           "Question 2 Schlüsselwörter\n"
                           "Choice 1 ...\n";

/// Runs the tool in a scratch folder, with paths relative to it.
class Tool : public testing::Test
{
protected:
    int run(const QStringList &arguments)
    {
        m_out.clear();
        m_err.clear();
        QTextStream out(&m_out);
        QTextStream err(&m_err);
        QStringList full = {QStringLiteral("abstractix-lib")};
        for (const QString &argument : arguments)
            full += argument.startsWith(QLatin1Char('-')) || isCommand(argument) ? argument : path(argument);
        return runTool(full, out, err);
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    void write(const QString &name, const std::string &bytes)
    {
        QDir(m_dir.path()).mkpath(QFileInfo(path(name)).path());
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), qint64(bytes.size()));
    }

    std::string read(const QString &name) const
    {
        QFile file(path(name));
        if (!file.open(QIODevice::ReadOnly))
            return "(missing)";
        return file.readAll().toStdString();
    }

    bool exists(const QString &name) const { return QFile::exists(path(name)); }

    QString m_out;
    QString m_err;

private:
    static bool isCommand(const QString &word)
    {
        static const QStringList commands = {QStringLiteral("encode"), QStringLiteral("decode"),
                                             QStringLiteral("check"), QStringLiteral("list"), QStringLiteral("bogus")};
        return commands.contains(word);
    }

    QTemporaryDir m_dir;
};

TEST_F(Tool, EncodeAndDecodeRoundTrip)
{
    for (const std::string &source : {German, English + "no end", German + "\n\n"}) {
        write(QStringLiteral("german.txt"), source);
        ASSERT_EQ(run({QStringLiteral("encode"), QStringLiteral("german.txt"), QStringLiteral("out/german.lib")}), 0)
            << m_err.toStdString();
        ASSERT_EQ(run({QStringLiteral("decode"), QStringLiteral("out/german.lib"), QStringLiteral("back.txt")}), 0)
            << m_err.toStdString();
        EXPECT_EQ(read(QStringLiteral("back.txt")), source);
    }
}

// The bytes of the stored library, written out by hand: a changed multiplier or line end
// would make every library that users already hold unreadable.
TEST_F(Tool, EncodesAndDecodesTheGoldenLibrary)
{
    const std::string source = "Golden v1\nQuestion 1 Caf\u00E9?\nSample: \u00FF.\nChoice 1 A ( b / c ) ... .\n"
                               "Question 2 Key words\nChoice 1 ...\n";
    write(QStringLiteral("english.txt"), source);
    ASSERT_EQ(run({QStringLiteral("encode"), QStringLiteral("english.txt"), QStringLiteral("out/english.lib")}), 0)
        << m_err.toStdString();
    EXPECT_EQ(read(QStringLiteral("out/english.lib")), GoldenLibrary);
    write(QStringLiteral("golden/english.lib"), GoldenLibrary);
    ASSERT_EQ(run({QStringLiteral("decode"), QStringLiteral("golden/english.lib"), QStringLiteral("back.txt")}), 0)
        << m_err.toStdString();
    EXPECT_EQ(read(QStringLiteral("back.txt")), source);
}

TEST_F(Tool, EncodedLibraryLoadsInTheProgram)
{
    write(QStringLiteral("german.txt"), German);
    ASSERT_EQ(run({QStringLiteral("encode"), QStringLiteral("german.txt"), QStringLiteral("german.lib")}), 0);
    const aTemplate t = loadLibraryFile(path(QStringLiteral("german.lib")).toStdString());
    EXPECT_EQ(t.name, "Abstract-DE");
    ASSERT_EQ(t.count, 2);
    EXPECT_EQ(t.questions[2].text, "Schl\xFCsselw\xF6rter");
    EXPECT_EQ(t.questions[1].choices[1], "Der Aufsatz ( beschreibt / stellt vor ) ein neues ... .");
}

TEST_F(Tool, RefusalsWriteNothing)
{
    write(QStringLiteral("english.txt"), English + "Sample: 中文\n");
    write(QStringLiteral("klingon.txt"), English);
    write(QStringLiteral("english.lib"), scrambleLine("a") + "\n" + scrambleLine("b"));
    write(QStringLiteral("sets.txt"), "café\n名字\n");
    write(QStringLiteral("empty/english.txt"), "");
    write(QStringLiteral("empty/english.lib"), "");
    struct Case
    {
        QStringList arguments;
        const char *message;
    };
    const Case cases[] = {
        {{QStringLiteral("encode"), QStringLiteral("english.txt"), QStringLiteral("target")},
         "english.txt:6: windows-1252 cannot hold '中' (U+4E2D), '文' (U+6587)"},
        {{QStringLiteral("encode"), QStringLiteral("klingon.txt"), QStringLiteral("target")}, "names no language"},
        {{QStringLiteral("encode"), QStringLiteral("missing/english.txt"), QStringLiteral("target")}, "cannot read"},
        {{QStringLiteral("decode"), QStringLiteral("english.lib"), QStringLiteral("target")},
         "english.lib:1: stored byte 0x0A comes from no plain text"},
        {{QStringLiteral("list"), QStringLiteral("sets.txt"), QStringLiteral("target")},
         "sets.txt:1: a folder name must be plain ASCII"},
        {{QStringLiteral("encode"), QStringLiteral("empty/english.txt"), QStringLiteral("target")},
         "empty/english.txt:1: the library is empty"},
        {{QStringLiteral("decode"), QStringLiteral("empty/english.lib"), QStringLiteral("target")},
         "empty/english.lib:1: the library is empty"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(run(c.arguments), 1) << c.message;
        EXPECT_TRUE(m_err.contains(QString::fromUtf8(c.message))) << m_err.toStdString();
        EXPECT_FALSE(exists(QStringLiteral("target"))) << c.message;
    }
}

TEST_F(Tool, ChecksFilesAndFolders)
{
    write(QStringLiteral("set/english.txt"), English);
    write(QStringLiteral("set/german.txt"), German);
    write(QStringLiteral("set/readme.txt"), "not a language file");
    ASSERT_EQ(run({QStringLiteral("encode"), QStringLiteral("set/german.txt"), QStringLiteral("set/german.lib")}), 0);
    EXPECT_EQ(run({QStringLiteral("check"), QStringLiteral("set")}), 0) << m_out.toStdString();
    EXPECT_EQ(m_out, QString());

    write(QStringLiteral("set/german.lib"), scrambleLine("Abstract-DE") + "\r\n" + scrambleLine("Question 1 Q") + "\r\n"
                                                + scrambleLine("Choice 1 ( a / b ...") + "\r\n");
    EXPECT_EQ(run({QStringLiteral("check"), QStringLiteral("set")}), 1);
    const QString set = path(QStringLiteral("set")) + QLatin1Char('/');
    EXPECT_EQ(m_out,
              set + QStringLiteral("german.lib:1: 1 questions, but english.txt has 2\n") + set
                  + QStringLiteral("german.lib:3: a choice list is left open: no ')' before the end of the line\n")
                  + set
                  + QStringLiteral("german.lib:3: a pattern of the key-words question (the last) needs "
                                   "exactly one blank, not 0\n")
                  + set
                  + QStringLiteral("german.lib:3: a pattern of the key-words question (the last) takes no "
                                   "choice list: the key words are the blank's text alone\n")
                  + set
                  + QStringLiteral("german.lib:3: pattern 1 of question 1 has list, but in english.txt line 3 "
                                   "it has list, blank\n"));
    EXPECT_TRUE(m_err.contains(QStringLiteral("5 error(s), 0 warning(s)"))) << m_err.toStdString();

    EXPECT_EQ(run({QStringLiteral("check"), QStringLiteral("set/english.txt"), QStringLiteral("set/german.txt")}), 0);
    write(QStringLiteral("warn/english.txt"), English + "Choice 2 We study ..., then ... .\n");
    EXPECT_EQ(run({QStringLiteral("check"), QStringLiteral("warn")}), 0) << "warnings alone pass";
    EXPECT_TRUE(m_out.contains(QStringLiteral("english.txt:6: warning: '...,' is label text, not a blank")));
}

// Each of these makes the program read the library otherwise than its author wrote it.
TEST_F(Tool, FaultsThatChangeWhatTheProgramReadsFailCheckAndEncode)
{
    const std::pair<std::string, const char *> cases[] = {
        {"Abstract-EN v1\nQuestion 1 Subject?\nChoice 1 This paper ( describes / presents ) a new ... .\n"
         "question 2 Key words\nChoice 1 ...\n",
         "english.txt:4: 'question' is no keyword"},
        {"Abstract-EN v1\nQuestion 1 Subject?\nChoice 1 This paper ( describes ( well ) / presents ) a new ... .\n"
         "Question 2 Key words\nChoice 1 ...\n",
         "english.txt:3: a '(' inside a choice list is text there"},
        {"Abstract-EN v1\nQuestion 1 Subject?\nChoice 1 This paper ( describes / ... ) a new ... .\n"
         "Question 2 Key words\nChoice 1 ...\n",
         "english.txt:3: a blank inside a choice list is text there"},
        {"Abstract-EN v1\nQuestion 1 Subject?\nChoice 1 This paper describes ) a new ... .\n"
         "Question 2 Key words\nChoice 1 ...\n",
         "english.txt:3: a ')' outside a choice list"},
        {"Abstract-EN v1\nQuestion 1 Subject?\nChoice 1 This paper ( describes / presents ) a new ... .\n"
         "Question 2 Key words\nChoice 1 ( Key words / Keywords ) : ...\n",
         "english.txt:5: a pattern of the key-words question (the last) takes no choice list"},
        {"", "english.txt:1: the library is empty"},
    };
    for (const auto &[source, message] : cases) {
        write(QStringLiteral("english.txt"), source);
        EXPECT_EQ(run({QStringLiteral("check"), QStringLiteral("english.txt")}), 1) << message;
        EXPECT_TRUE(m_out.contains(QLatin1String(message))) << m_out.toStdString();
        EXPECT_EQ(run({QStringLiteral("encode"), QStringLiteral("english.txt"), QStringLiteral("english.lib")}), 1)
            << message;
        EXPECT_TRUE(m_err.contains(QLatin1String(message))) << m_err.toStdString();
        EXPECT_FALSE(exists(QStringLiteral("english.lib"))) << message;
    }
}

TEST_F(Tool, NeverWritesOverItsSource)
{
    write(QStringLiteral("english.txt"), English);
    const std::string stored = storedLibrary({"Abstract-EN", "Question 1 Q", "Choice 1 ..."});
    write(QStringLiteral("english.lib"), stored);
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("link"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("english.txt")), path(QStringLiteral("link/english.txt"))));
    const QStringList cases[] = {
        {QStringLiteral("encode"), QStringLiteral("english.txt"), QStringLiteral("english.txt")},
        {QStringLiteral("encode"), QStringLiteral("english.txt"), QStringLiteral("link/../english.txt")},
        {QStringLiteral("encode"), QStringLiteral("english.txt"), QStringLiteral("link/english.txt")},
        {QStringLiteral("decode"), QStringLiteral("english.lib"), QStringLiteral("english.lib")},
    };
    for (const QStringList &arguments : cases) {
        EXPECT_EQ(run(arguments), 1) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(m_err.contains(QStringLiteral("is the source itself: not written"))) << m_err.toStdString();
    }
    EXPECT_EQ(read(QStringLiteral("english.txt")), English);
    EXPECT_EQ(read(QStringLiteral("english.lib")), stored);
}

TEST_F(Tool, ChecksASetsTargetsFile)
{
    write(QStringLiteral("set/english.txt"), English);
    write(QStringLiteral("set/targets.cfg"), "# lengths\nenglish 249\nchinese 300 200\n");
    EXPECT_EQ(run({QStringLiteral("check"), QStringLiteral("set")}), 0) << m_out.toStdString();
    EXPECT_EQ(m_out, QString());

    write(QStringLiteral("set/targets.cfg"), "english 249\nklingon 10\nchinese 200 300\n");
    EXPECT_EQ(run({QStringLiteral("check"), QStringLiteral("set")}), 1);
    const QString targets = path(QStringLiteral("set/targets.cfg"));
    EXPECT_EQ(m_out, targets + QStringLiteral(":2: unknown language \"klingon\"\n") + targets
                         + QStringLiteral(":3: the minimum 300 is above the maximum 200\n"));
}

TEST_F(Tool, CheckComplainsAboutPathsItCannotUse)
{
    write(QStringLiteral("empty/notes.md"), "x");
    write(QStringLiteral("other.rtf"), "x");
    write(QStringLiteral("english.txt"), English);
    const std::pair<QString, const char *> cases[] = {
        {QStringLiteral("empty"), "no language files"},
        {QStringLiteral("nothing"), "no such file or folder"},
        {QStringLiteral("other.rtf"), "neither a source (.txt), a library (.lib) nor a template-set folder"},
    };
    for (const auto &[checked, message] : cases) {
        EXPECT_EQ(run({QStringLiteral("check"), QStringLiteral("english.txt"), checked}), 1) << message;
        EXPECT_TRUE(m_err.contains(QLatin1String(message))) << m_err.toStdString();
    }
}

TEST_F(Tool, WritesTheSetList)
{
    write(QStringLiteral("sets.txt"), "research\n研究论文\r\nthesis\n学位论文\n");
    ASSERT_EQ(run({QStringLiteral("list"), QStringLiteral("sets.txt"), QStringLiteral("list.lst")}), 0)
        << m_err.toStdString();
    EXPECT_EQ(read(QStringLiteral("list.lst")),
              "research\r\n\xD1\xD0\xBE\xBF\xC2\xDB\xCE\xC4\r\nthesis\r\n\xD1\xA7\xCE\xBB\xC2\xDB\xCE\xC4\r\n");
    EXPECT_EQ(readSetList(read(QStringLiteral("list.lst"))).size(), 2u);
}

TEST_F(Tool, CommandLine)
{
    struct Case
    {
        QStringList arguments;
        int status;
        const char *out;
        const char *err;
    };
    const Case cases[] = {
        {{QStringLiteral("--help")}, 0, "Usage: abstractix-lib COMMAND", ""},
        {{QStringLiteral("check"), QStringLiteral("-h")}, 0, "encode SOURCE.txt TARGET.lib", ""},
        {{QStringLiteral("--version")}, 0, "abstractix-lib 1.", ""},
        {{}, 2, "", "no command given"},
        {{QStringLiteral("bogus")}, 2, "", "unknown command 'bogus'"},
        {{QStringLiteral("check")}, 2, "", "check needs a path"},
        {{QStringLiteral("encode"), QStringLiteral("a.txt")}, 2, "", "encode needs a source and a target"},
        {{QStringLiteral("list"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
         2,
         "",
         "list needs a source and a target"},
        {{QStringLiteral("check"), QStringLiteral("--strict")}, 2, "", "unknown option --strict"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(run(c.arguments), c.status) << c.err;
        EXPECT_TRUE(m_out.contains(QLatin1String(c.out))) << m_out.toStdString();
        EXPECT_TRUE(m_err.contains(QLatin1String(c.err))) << m_err.toStdString();
    }
}

} // namespace
