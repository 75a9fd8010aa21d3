// SPDX-License-Identifier: GPL-3.0-or-later
// The batch mode of the built program: what it writes, and how it fails.
#include "e2e/programrun.h"
#include "e2e/shippedsets.h"

#include "app/mainform.h"
#include "data/customtemplate.h"
#include "data/languagetable.h"
#include "data/state.h"
#include "platform/core/codepage.h"
#include "platform/core/filename.h"
#include "platform/widgets/richlineeditor.h"
#include "wizard/generator.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <map>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Options = std::vector<std::pair<QString, QString>>;

class BatchMode : public ShippedSetsFixture
{
protected:
    void SetUp() override
    {
        ShippedSetsFixture::SetUp();
        // Answers in the code pages of Chinese and English, and an insertion.
        WorkingState answers;
        initRecord(answers);
        answers.records[1].choice = 1;
        answers.records[1].blanks[1] = CodePage::fromUnicode(GB2312_CHARSET, QString::fromUtf8("锂离子电池")).bytes;
        answers.records[1].blanks[2] = "Gr\xF6\xDF"
                                       "e";
        answers.records[1].combos[1] = 2;
        answers.priInsert[2] = CodePage::fromUnicode(GB2312_CHARSET, QString::fromUtf8("首先")).bytes;
        writeFile(QStringLiteral("answers.ini"), writeCustomTemplate(answers));
    }

    /// The program run with --batch answers.ini --set article --primary chinese
    /// --secondary english --output out.rtf, each changed as `changes` say; an empty
    /// value leaves the option out.
    ProgramRun runBatch(const Options &changes = {}) const
    {
        Options options{{QStringLiteral("batch"), QStringLiteral("answers.ini")},
                        {QStringLiteral("set"), QStringLiteral("article")},
                        {QStringLiteral("primary"), QStringLiteral("chinese")},
                        {QStringLiteral("secondary"), QStringLiteral("english")},
                        {QStringLiteral("output"), QStringLiteral("out.rtf")}};
        for (const std::pair<QString, QString> &change : changes) {
            auto found = std::find_if(options.begin(), options.end(),
                                      [&change](const auto &option) { return option.first == change.first; });
            if (found == options.end())
                options.push_back(change);
            else
                found->second = change.second;
        }
        QStringList arguments;
        for (const auto &[name, value] : options)
            if (!value.isEmpty())
                arguments << QStringLiteral("--") + name << value;
        return runProgram(arguments, m_startDir.path());
    }

    /// Every file below the start directory with its content.
    std::map<QString, QByteArray> files() const
    {
        std::map<QString, QByteArray> found;
        QDirIterator it(m_startDir.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (fileKind(file.fileName()) != FileKind::Regular)
                continue; // a link to a FIFO: a read would wait for a writer
            found[file.fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }
        return found;
    }

    /// What every name below the start directory that is not a regular file stands for.
    std::map<QString, FileKind> nonFiles() const
    {
        std::map<QString, FileKind> found;
        QDirIterator it(m_startDir.path(), QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = it.next();
            if (const FileKind kind = fileKind(name); kind != FileKind::Regular)
                found[name] = kind;
        }
        return found;
    }

    /// The abstract that the windows write from answers.ini: Open template, then Next
    /// on every question.
    void writeWithTheWindows(int primary, int secondary)
    {
        chooseAbstract("article", primary, secondary);
        m_dialogs.queueOpen(path(QStringLiteral("answers.ini")));
        User::menu("New2");
        for (int clicks = 0; clicks <= MaxQuestions && Generator->isVisible(); ++clicks)
            User::click(controlOf(Generator, "btNext"));
        ASSERT_FALSE(Generator->isVisible());
    }
};

TEST_F(BatchMode, TextOutputIsTheEditorsPlainTextInUtf8WithLineFeeds)
{
    const ProgramRun run = runBatch({{QStringLiteral("output"), QStringLiteral("out.txt")}});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.errors, QString());
    writeWithTheWindows(0, 1);
    const QByteArray text = readBytes(QStringLiteral("out.txt"));
    EXPECT_EQ(text, (MainForm->editor()->toPlainText() + QLatin1Char('\n')).toUtf8());
    EXPECT_FALSE(text.contains('\r'));
    EXPECT_EQ(text.count('\n'), 7);
    EXPECT_TRUE(text.contains(QString::fromUtf8("。首先").toUtf8()));
    EXPECT_TRUE(text.contains(QString::fromUtf8("锂离子电池").toUtf8()));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Größe").toUtf8()));
}

TEST_F(BatchMode, EveryExportTypeIsWritten)
{
    const std::pair<const char *, QByteArray> types[] = {
        {"out.odt", "PK"}, {"out.pdf", "%PDF"}, {"out.tex", "% Chinese\n\\begin{abstract}"}, {"out.md", "## Chinese"}};
    for (const auto &[name, start] : types) {
        const ProgramRun run = runBatch({{QStringLiteral("output"), QString::fromLatin1(name)}});
        ASSERT_EQ(run.exitCode, 0) << name << run.errors.toStdString();
        EXPECT_TRUE(readBytes(QString::fromLatin1(name)).startsWith(start)) << name;
    }
    const QByteArray latex = readBytes(QStringLiteral("out.tex"));
    EXPECT_TRUE(latex.contains("% English\n\\begin{abstract}")) << latex.toStdString();
    EXPECT_TRUE(latex.contains("\\textbf{Key words:}")) << latex.toStdString();
}

TEST_F(BatchMode, RtfOutputReplacesAnExistingFile)
{
    writeFile(QStringLiteral("out.rtf"), "old");
    const ProgramRun run = runBatch({{QStringLiteral("secondary"), QString()}});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.errors, QString());
    EXPECT_EQ(run.output, QString());
    EXPECT_TRUE(readBytes(QStringLiteral("out.rtf")).startsWith("{\\rtf1"));
}

TEST_F(BatchMode, LanguageNamesIgnoreCase)
{
    const ProgramRun run = runBatch({{QStringLiteral("primary"), QStringLiteral("Russian")},
                                     {QStringLiteral("secondary"), QStringLiteral("SPANISH")}});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("out.rtf"))));
}

TEST_F(BatchMode, HelpNamesTheBatchOptions)
{
    const ProgramRun run = runProgram({QStringLiteral("--help")}, m_startDir.path());
    EXPECT_EQ(run.exitCode, 0);
    for (const char *option : {"--batch <answers.ini>", "--set <folder>", "--primary <language>",
                               "--secondary <language>", "--output <file>"})
        EXPECT_TRUE(run.output.contains(QString::fromLatin1(option))) << option;
}

TEST_F(BatchMode, AHalfMegabyteInsertionIsWrittenWhole)
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    // Checking half a megabyte sixteen times takes minutes under the sanitizers, as the
    // other long runs over the shipped sets do: the normal build runs it.
    GTEST_SKIP() << "long under the sanitizers";
#endif
#endif
    WorkingState answers;
    initRecord(answers);
    answers.records[1].choice = 1;
    std::string insertion;
    while (insertion.size() < 500'000)
        insertion += "word ";
    insertion += "end";
    answers.priInsert[1] = insertion; // a hundred thousand repeated words to find
    writeFile(QStringLiteral("long.ini"), writeCustomTemplate(answers));
    const ProgramRun run = runBatch({{QStringLiteral("batch"), QStringLiteral("long.ini")},
                                     {QStringLiteral("primary"), QStringLiteral("english")},
                                     {QStringLiteral("secondary"), QString()},
                                     {QStringLiteral("output"), QStringLiteral("long.txt")}});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(readBytes(QStringLiteral("long.txt")).contains(QByteArray::fromStdString(insertion)));
}

TEST_F(BatchMode, NamesThatAreNotUtf8AreReadAndWrittenAsGiven)
{
    // Bytes of Windows-1252 in a UTF-8 system: legal names that Qt alone would not keep.
    const QByteArray folder = QFile::encodeName(m_startDir.path()) + '/';
    const QByteArray answers = folder + "r\xe9ponses-\xff.ini";
    const QByteArray output = folder + "r\xe9sum\xe9.rtf";
    ASSERT_TRUE(QFile::copy(path(QStringLiteral("answers.ini")), path(QStringLiteral("plain.ini"))));
    ASSERT_EQ(::rename(QFile::encodeName(path(QStringLiteral("plain.ini"))).constData(), answers.constData()), 0);
    // The arguments go through a shell, which hands the program their bytes unchanged.
    const ProgramRun run
        = runProgramInShell(QStringLiteral("exec \"$0\" --batch \"$(printf 'r\\351ponses-\\377.ini')\" --set article "
                                           "--primary chinese --output \"$(printf 'r\\351sum\\351.rtf')\""),
                            m_startDir.path());
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(fileKind(fileNameFromBytes(output)), FileKind::Regular);
    // Nothing was written under a name of replacement characters.
    EXPECT_EQ(QDir(m_startDir.path()).entryList({QStringLiteral("*.rtf")}, QDir::Files).size(), 1);
    // Qt, which would clean the folder up, cannot name them.
    ::unlink(answers.constData());
    ::unlink(output.constData());
}

struct BadRun
{
    const char *name;
    Options changes;
    const char *message;              ///< a part of the one line on stderr
    void (*prepare)(const QDir &dir); ///< makes the start directory ready, if needed
};

void PrintTo(const BadRun &run, std::ostream *out)
{
    *out << run.name;
}

class BatchFailure : public BatchMode, public testing::WithParamInterface<BadRun>
{
};

QString option(const char *name)
{
    return QString::fromLatin1(name);
}

void writeTo(const QDir &dir, const char *name, QByteArrayView bytes)
{
    QFile file(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), bytes.size());
}

const BadRun BadRuns[] = {
    {"UnknownSet", {{option("set"), option("nowhere")}}, "unknown template set 'nowhere'", nullptr},
    {"UnknownPrimary", {{option("primary"), option("klingon")}}, "unknown language 'klingon'", nullptr},
    {"UnknownSecondary", {{option("secondary"), option("latin")}}, "unknown language 'latin'", nullptr},
    {"SameLanguageTwice",
     {{option("primary"), option("russian")}, {option("secondary"), option("russian")}},
     "the secondary language must differ from the primary one: russian",
     nullptr},
    {"LanguageMissingInTheSet",
     {{option("secondary"), option("russian")}},
     "Cannot open the question library",
     [](const QDir &dir) { ASSERT_TRUE(QFile::remove(dir.filePath(option("article/russian.lib")))); }},
    {"MissingAnswers", {{option("batch"), option("missing.ini")}}, "cannot read the answers file", nullptr},
    {"AnswersAreAFolder", {{option("batch"), option("article")}}, "article: it is a folder", nullptr},
    {"AnswersAreAFifo",
     {{option("batch"), option("pipe.ini")}},
     "pipe.ini: it is a FIFO (named pipe)",
     [](const QDir &dir) { ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(option("pipe.ini"))), 0600), 0); }},
    {"AnswersAreADevice", {{option("batch"), option("/dev/zero")}}, "/dev/zero: it is a device", nullptr},
    {"AnswersHoldNoNumber",
     {{option("batch"), option("bad.ini")}},
     "malformed answers file",
     [](const QDir &dir) { writeTo(dir, "bad.ini", "first\r\n"); }},
    {"AnswersCutShort",
     {{option("batch"), option("short.ini")}},
     "'' is not a valid integer value",
     [](const QDir &dir) {
         QFile full(dir.filePath(option("answers.ini")));
         ASSERT_TRUE(full.open(QIODevice::ReadOnly));
         writeTo(dir, "short.ini", full.readAll().first(100));
     }},
    {"EmptyAnswers",
     {{option("batch"), option("empty.ini")}},
     "malformed answers file",
     [](const QDir &dir) { writeTo(dir, "empty.ini", ""); }},
    {"OutputNeitherRtfNorTxt",
     {{option("output"), option("out.doc")}},
     "must end in .rtf, .odt, .pdf, .txt, .tex or .md",
     nullptr},
    {"OutputInAMissingFolder", {{option("output"), option("nofolder/out.rtf")}}, "nofolder", nullptr},
    {"OutputIsAFolder",
     {{option("output"), option("taken.txt")}},
     "taken.txt",
     [](const QDir &dir) { ASSERT_TRUE(dir.mkdir(option("taken.txt"))); }},
    {"OutputIsAFifo",
     {{option("output"), option("pipe.rtf")}},
     "(Not a regular file): ",
     [](const QDir &dir) { ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(option("pipe.rtf"))), 0600), 0); }},
    {"OutputIsALinkToAFifo",
     {{option("output"), option("link.rtf")}},
     "link.rtf (a FIFO (named pipe))",
     [](const QDir &dir) {
         ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(option("pipe"))), 0600), 0);
         ASSERT_TRUE(QFile::link(dir.filePath(option("pipe")), dir.filePath(option("link.rtf"))));
     }},
    {"OutputIsALinkToADevice",
     {{option("output"), option("null.txt")}},
     "null.txt (a device)",
     [](const QDir &dir) { ASSERT_TRUE(QFile::link(option("/dev/null"), dir.filePath(option("null.txt")))); }},
    {"OutputBelowAFile", {{option("output"), option("answers.ini/out.rtf")}}, "answers.ini", nullptr},
    {"NoOutputOption", {{option("output"), QString()}}, "--batch needs --output", nullptr},
    {"NoSetOption", {{option("set"), QString()}}, "--batch needs --set", nullptr},
    {"BatchOptionWithoutBatch", {{option("batch"), QString()}}, "--set is used with --batch only", nullptr},
};

TEST_P(BatchFailure, SaysWhyInOneLineAndWritesNothing)
{
    const BadRun &bad = GetParam();
    if (bad.prepare)
        bad.prepare(QDir(m_startDir.path()));
    ASSERT_FALSE(HasFatalFailure());
    // An abstract of an earlier run stays as it was.
    writeFile(QStringLiteral("out.rtf"), "old");
    const std::map<QString, QByteArray> before = files();

    const std::map<QString, FileKind> kinds = nonFiles();

    const ProgramRun run = runBatch(bad.changes);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.startsWith(QStringLiteral("abstractix: "))) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.endsWith(QLatin1Char('\n')));
    EXPECT_EQ(run.errors.count(QLatin1Char('\n')), 1) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QString::fromLatin1(bad.message))) << run.errors.toStdString();
    EXPECT_EQ(files(), before);
    EXPECT_EQ(nonFiles(), kinds);
}

INSTANTIATE_TEST_SUITE_P(BadInput, BatchFailure, testing::ValuesIn(BadRuns),
                         [](const testing::TestParamInfo<BadRun> &info) { return std::string(info.param.name); });

} // namespace
