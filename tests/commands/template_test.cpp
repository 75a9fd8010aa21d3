// SPDX-License-Identifier: GPL-3.0-or-later
// Save template and Open template: the 720 lines byte for byte, the answers they bring
// back, and a file with a broken number line that changes nothing.
#include "app/mainform.h"
#include "commands/commandsfixture.h"
#include "data/convert.h"
#include "data/customtemplate.h"
#include "data/textlines.h"
#include "platform/core/codepage.h"
#include "platform/documentruns.h"

#include <QPushButton>
#include <QTest>

namespace {

TemplateAnswers answersOf(const WorkingState &s)
{
    return {s.records, s.priInsert, s.secInsert};
}

QByteArray joinLines(const QList<QByteArray> &lines)
{
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + "\r\n";
    return bytes;
}

/// The 720 lines of a custom template, without what follows them.
QByteArray templateLines(const QByteArray &bytes)
{
    qsizetype end = 0;
    for (int n = 0; n < TemplateLineCount && end >= 0; ++n)
        end = bytes.indexOf("\r\n", end) + 2;
    return bytes.left(end);
}

using TemplateCommands = CommandsFixture;

TEST_F(TemplateCommands, SaveRightAfterNewGivesSixteenEmptyBlocks)
{
    MainForm->New1Click();
    m_dialogs.queueSave(path(QStringLiteral("answers.ini")));
    MainForm->N6Click();
    QByteArray block = "0\r\n";
    block += QByteArray("\r\n").repeated(MaxBlanks) + QByteArray("0\r\n").repeated(MaxCombos) + "\r\n\r\n";
    const QByteArray bytes = readBytes(QStringLiteral("answers.ini"));
    EXPECT_EQ(templateLines(bytes), block.repeated(MaxQuestions));
    EXPECT_EQ(bytes.mid(templateLines(bytes).size()), "[Abstractix]\r\nset=set\r\nprimary=english\r\n");
}

TEST_F(TemplateCommands, SaveThenOpenGivesBackEveryAnswerByteForByte)
{
    MainForm->New1Click();
    Generator->close();
    aRecord &first = state.records[1];
    first.choice = 1;
    first.blanks[1] = gbk("一种分析器");
    first.blanks[2] = bytesOf(RUSSIAN_CHARSET, "анализатор");
    first.blanks[3] = "  leading and trailing  ";
    first.combos[1] = -1;
    first.combos[10] = 7;
    state.records[16].choice = -1;
    state.records[16].blanks[32] = "last";
    state.priInsert[5] = gbk("插入的文字");
    state.secInsert[16] = bytesOf(RUSSIAN_CHARSET, " вставка ");
    const TemplateAnswers saved = answersOf(state);
    m_dialogs.queueSave(path(QStringLiteral("answers.ini")));
    MainForm->N6Click();
    const QByteArray bytes = readBytes(QStringLiteral("answers.ini"));
    EXPECT_EQ(templateLines(bytes).toStdString(), writeCustomTemplate(state));
    EXPECT_TRUE(bytes.contains("\r\n-1\r\n"));

    initRecord();
    state.saved = false;
    m_dialogs.queueAnswer(QMessageBox::Discard); // the answers changed since they were saved
    m_dialogs.queueOpen(path(QStringLiteral("answers.ini")));
    MainForm->New2Click();
    EXPECT_TRUE(answersOf(state) == saved);
    EXPECT_TRUE(Generator->isVisible());
    EXPECT_EQ(state.qNo, 1);
    EXPECT_FALSE(state.saved);

    m_dialogs.queueSave(path(QStringLiteral("again.ini")));
    MainForm->N6Click();
    EXPECT_EQ(readBytes(QStringLiteral("again.ini")), bytes);
    EXPECT_TRUE(errors().isEmpty());
}

TEST_F(TemplateCommands, TheWizardRebuildsTheAbstractFromAnOpenedTemplate)
{
    chooseLanguages(Chinese, English);
    writeAbstract({{QString::fromUtf8("一种新的分析器"), QStringLiteral("a new parser")},
                   {QString::fromUtf8("它很快"), QStringLiteral("it is fast")},
                   {QString::fromUtf8("分析器"), QStringLiteral("parser")}});
    const QStringList abstract = blockTexts(*MainForm->editor()->document());
    m_dialogs.queueSave(path(QStringLiteral("answers.ini")));
    MainForm->N6Click();
    MainForm->New1Click();
    Generator->close();
    MainForm->Clear1Click();

    m_dialogs.queueOpen(path(QStringLiteral("answers.ini")));
    MainForm->New2Click();
    ASSERT_TRUE(Generator->isVisible());
    EXPECT_EQ(questionLine(), QString::fromUtf8("1. 论文的主题是什么?"));
    ASSERT_EQ(pageBlanks().size(), 2u);
    EXPECT_EQ(pageBlanks()[0]->text(), QString::fromUtf8("一种新的分析器"));
    EXPECT_EQ(pageBlanks()[1]->text(), QStringLiteral("a new parser"));
    for (int page = 0; page < 3; ++page)
        clickNext();
    EXPECT_FALSE(Generator->isVisible());
    EXPECT_EQ(blockTexts(*MainForm->editor()->document()), abstract);
}

TEST_F(TemplateCommands, CancelledOpenReloadsTheLibrariesAndKeepsTheAnswers)
{
    state.records[1].blanks[1] = "kept";
    state.saved = false;
    writeLibrary(QStringLiteral("set"), "english", ANSI_CHARSET, {"Reloaded-EN", "Question 1 Q?", "Choice 1 ..."});
    chooseLanguages(English);
    m_dialogs.queueAnswer(QMessageBox::Discard); // the answers changed since they were saved
    MainForm->New2Click();
    EXPECT_EQ(state.priTemplate.name, "Reloaded-EN");
    EXPECT_EQ(state.records[1].blanks[1], "kept");
    EXPECT_FALSE(isShown(Generator));
    EXPECT_FALSE(state.saved);
    const auto opens = m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Open);
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].setup.filter, QString::fromUtf8("ZAVRO自定义模板 (*.ini)"));
    EXPECT_EQ(opens[0].setup.defaultSuffix, QStringLiteral("ini"));
    EXPECT_EQ(opens[0].setup.title, QString::fromUtf8("打开模板(Open template)"));
    EXPECT_EQ(opens[0].setup.directory, QDir::currentPath() + QStringLiteral("/set/"));
}

TEST_F(TemplateCommands, OpenOfAFileThatDoesNotExistEndsSilently)
{
    state.records[1].blanks[1] = "kept";
    m_dialogs.queueAnswer(QMessageBox::Discard); // the answers changed since they were saved
    m_dialogs.queueOpen(path(QStringLiteral("none.ini")));
    MainForm->New2Click();
    EXPECT_EQ(state.records[1].blanks[1], "kept");
    EXPECT_FALSE(isShown(Generator));
    EXPECT_TRUE(errors().isEmpty());
}

TEST_F(TemplateCommands, AFileThatHoldsEveryNumberLineOpens)
{
    state.secInsert[16] = "old";
    QList<QByteArray> lines = QByteArray::fromStdString(writeCustomTemplate(state)).split('\n');
    lines.removeLast(); // after the last line end
    lines.removeLast(); // the two insertions of block 16
    lines.removeLast();
    for (QByteArray &line : lines)
        line.chop(1);
    writeFile(QStringLiteral("short.ini"), joinLines(lines).chopped(2).toStdString());
    m_dialogs.queueOpen(path(QStringLiteral("short.ini")));
    m_dialogs.queueAnswer(QMessageBox::Discard); // the answers changed since they were saved
    MainForm->New2Click();
    EXPECT_TRUE(errors().isEmpty());
    EXPECT_TRUE(state.secInsert[16].empty());
    EXPECT_TRUE(Generator->isVisible());
}

/// The error box's first line for a file `name` of the test's folder that is no template.
QString notATemplate(const char *name, int line)
{
    return QString::fromUtf8("不是撰灵模板文件(Not an Abstractix template): %1/%2, line %3\n")
        .arg(QDir::currentPath(), QString::fromLatin1(name))
        .arg(line);
}

/// The error box's line for number line `line` that starts with `quote`.
QString lineProblem(int line, const QString &quote)
{
    return QString::fromUtf8("自定义模板第%1行(Custom template, line %1): '%2' is not a valid integer value")
        .arg(line)
        .arg(quote);
}

const QString LfHint = QString::fromUtf8("\n文件的行尾是LF而不是CR LF(The file's line ends are LF, not CR LF)");

struct BrokenCase
{
    const char *name;
    int line;           ///< 0-based line to replace, or the number line that a cut file lacks
    const char *text;   ///< its new text
    int keptLines;      ///< lines kept from the start of the file
    const char *number; ///< the text that the error names
};

class BrokenTemplate : public CommandsFixture, public testing::WithParamInterface<BrokenCase>
{
};

TEST_P(BrokenTemplate, IsReportedAndChangesNoAnswer)
{
    WorkingState written;
    initRecord(written);
    for (int n = 1; n <= MaxQuestions; ++n) {
        written.records[n].blanks[1] = "from the file";
        written.priInsert[n] = "file";
    }
    QList<QByteArray> lines = QByteArray::fromStdString(writeCustomTemplate(written)).split('\n');
    for (QByteArray &line : lines)
        line.chop(1);
    lines[GetParam().line] = GetParam().text;
    writeFile(QStringLiteral("broken.ini"), joinLines(lines.mid(0, GetParam().keptLines)).toStdString());

    state.records[2].blanks[1] = "before";
    state.priInsert[1] = "before";
    const TemplateAnswers before = answersOf(state);
    m_dialogs.queueAnswer(QMessageBox::Discard); // the answers changed since they were started
    m_dialogs.queueOpen(path(QStringLiteral("broken.ini")));
    MainForm->New2Click();

    const int line = GetParam().keptLines == 0 ? 1 : GetParam().line + 1;
    EXPECT_EQ(errors(), QStringList{notATemplate("broken.ini", line)
                                    + lineProblem(line, QString::fromLatin1(GetParam().number))});
    EXPECT_TRUE(answersOf(state) == before);
    EXPECT_FALSE(isShown(Generator));
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenTemplate,
                         testing::Values(BrokenCase{"LetterInTheFirstPattern", 0, "x1", 720, "x1"},
                                         BrokenCase{"EmptyListLineInTheLastBlock", 15 * 45 + 33, "", 720, ""},
                                         BrokenCase{"SpaceBeforeANumber", 5 * 45 + 40, " 3", 720, " 3"},
                                         BrokenCase{"CutShortInBlockFive", 4 * 45 + 33, "0", 4 * 45 + 10, ""},
                                         BrokenCase{"Empty", 0, "0", 0, ""}),
                         [](const testing::TestParamInfo<BrokenCase> &info) { return std::string(info.param.name); });

struct MalformedCase
{
    const char *name;
    int primary;
    QByteArray bytes;
    QString message;
};

class MalformedTemplate : public CommandsFixture, public testing::WithParamInterface<MalformedCase>
{
};

TEST_P(MalformedTemplate, GivesAShortMessage)
{
    writeFile(QStringLiteral("malformed.ini"), GetParam().bytes.toStdString());
    chooseLanguages(GetParam().primary);
    m_dialogs.queueOpen(path(QStringLiteral("malformed.ini")));
    MainForm->New2Click();
    EXPECT_EQ(errors(), QStringList{notATemplate("malformed.ini", 1) + GetParam().message});
    EXPECT_FALSE(isShown(Generator));
}

/// A custom template as a Linux editor or git leaves it: LF line ends.
QByteArray lfTemplate()
{
    WorkingState s;
    initRecord(s);
    return QByteArray::fromStdString(writeCustomTemplate(s)).replace("\r\n", "\n");
}

const QByteArray ChineseLine = QByteArray("\xD2\xBB").repeated(10'000'000); // 一, 20 MB

INSTANTIATE_TEST_SUITE_P(
    Files, MalformedTemplate,
    testing::Values(MalformedCase{"HugeChineseLine", Chinese, ChineseLine,
                                  lineProblem(1, QString::fromUtf8("一").repeated(80) + QChar(0x2026))},
                    MalformedCase{"RussianQuote", Russian, QByteArray("\xC4\xE0 ").repeated(30) + "\r\n",
                                  lineProblem(1, QString::fromUtf8("Да ").repeated(26) + QString::fromUtf8("Да")
                                                     + QChar(0x2026))},
                    MalformedCase{"EightyCharactersAreWhole", English, QByteArray(80, 'x') + "\r\n",
                                  lineProblem(1, QString(80, QLatin1Char('x')))},
                    MalformedCase{"Pdf", English, QByteArray("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n"),
                                  lineProblem(1, QStringLiteral("%PDF-1.4") + QChar(0x2026))},
                    MalformedCase{"LfLineEnds", English, lfTemplate(),
                                  lineProblem(1, QStringLiteral("0") + QChar(0x2026)) + LfHint}),
    [](const testing::TestParamInfo<MalformedCase> &info) { return std::string(info.param.name); });

TEST_F(TemplateCommands, SaveAsAndSaveTemplateKeepTheirOwnNames)
{
    // One Enter in Save template must not offer the abstract's name to replace it.
    m_dialogs.queueSave(path(QStringLiteral("abstract.doc")));
    MainForm->Saveas1Click();
    m_dialogs.queueSave(path(QStringLiteral("set/answers.ini")));
    MainForm->N6Click();
    MainForm->Saveas1Click();
    MainForm->N6Click();
    const auto saves = m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Save);
    ASSERT_EQ(saves.size(), 4u);
    EXPECT_EQ(saves[1].setup.fileName, QString());
    EXPECT_EQ(saves[0].setup.title, QString::fromUtf8("保存摘要(Save abstract)"));
    EXPECT_EQ(saves[1].setup.title, QString::fromUtf8("保存模板(Save template)"));
    EXPECT_EQ(saves[1].setup.directory, QDir::currentPath() + QStringLiteral("/set/"));
    EXPECT_EQ(saves[2].setup.fileName, path(QStringLiteral("abstract.doc")));
    EXPECT_EQ(saves[3].setup.fileName, path(QStringLiteral("set/answers.ini")));
}

/// Reads the 720 lines of a custom template as its original reader does, line by line by
/// the text-file rules, numbers through the integer conversion, nothing after line 720.
TemplateAnswers readAsTheOriginalDid(const std::string &bytes)
{
    TextLineReader lines(bytes);
    TemplateAnswers answers;
    for (int n = 1; n <= MaxQuestions; ++n) {
        answers.records[n].choice = strToInt(lines.readLine());
        for (std::string &blank : answers.records[n].blanks)
            blank = lines.readLine();
        for (int32_t &combo : answers.records[n].combos)
            combo = strToInt(lines.readLine());
        answers.priInsert[n] = lines.readLine();
        answers.secInsert[n] = lines.readLine();
    }
    return answers;
}

TEST_F(TemplateCommands, EveryCharacterAndEverySkipComeBackFromATemplate)
{
    // Characters that GBK or Windows-1251 lack, one beyond the Basic Multilingual Plane.
    const QString symbols = QString::fromUtf8("≥ ± μ × − α β – ő 𝐀");
    chooseLanguages(Chinese, Russian);
    MainForm->New1Click();
    answerPage({QString::fromUtf8("中") + symbols, QStringLiteral("ru ") + symbols});
    clickNext();
    QTest::mouseClick(Generator->findChild<QPushButton *>(QStringLiteral("btSkip")), Qt::LeftButton);
    answerPage({QStringLiteral("k1"), QStringLiteral("k2")});
    clickNext();
    const QString abstract = MainForm->editor()->document()->toPlainText();
    EXPECT_EQ(abstract.count(symbols), 2) << qPrintable(abstract);

    m_dialogs.queueSave(path(QStringLiteral("answers.ini")));
    MainForm->N6Click();
    const QByteArray bytes = readBytes(QStringLiteral("answers.ini"));
    // The original reader gets the 720 values that it always got: '?' for a lost character.
    const TemplateAnswers original = readAsTheOriginalDid(bytes.toStdString());
    EXPECT_EQ(original.records[1].blanks[1],
              CodePage::fromUnicode(GB2312_CHARSET, QString::fromUtf8("中") + symbols).bytes);
    EXPECT_EQ(original.records[1].blanks[2],
              CodePage::fromUnicode(RUSSIAN_CHARSET, QStringLiteral("ru ") + symbols).bytes);
    EXPECT_TRUE(bytes.contains("\r\nskipped=2\r\nset=set\r\nprimary=chinese\r\nsecondary=russian\r\n"));

    initRecord();
    MainForm->editor()->clearLines();
    m_dialogs.queueAnswer(QMessageBox::Discard); // the answers changed since they were saved
    m_dialogs.queueOpen(path(QStringLiteral("answers.ini")));
    MainForm->New2Click();
    ASSERT_TRUE(Generator->isVisible());
    EXPECT_TRUE(state.skipped[2]);
    EXPECT_EQ(pageBlanks()[0]->text(), QString::fromUtf8("中") + symbols);
    EXPECT_EQ(pageBlanks()[1]->text(), QStringLiteral("ru ") + symbols);
    for (int page = 1; page <= 3 && Generator->isVisible(); ++page)
        clickNext();
    EXPECT_EQ(MainForm->editor()->document()->toPlainText(), abstract);
    EXPECT_FALSE(abstract.contains(QString::fromUtf8("我们发现"))) << "the skipped question has no sentence";

    m_dialogs.queueSave(path(QStringLiteral("again.ini")));
    MainForm->N6Click();
    EXPECT_EQ(readBytes(QStringLiteral("again.ini")), bytes);
    EXPECT_TRUE(errors().isEmpty());
}

TEST_F(TemplateCommands, AMalformedTrailerIsPassedOverWithALineInTheStatusBar)
{
    WorkingState s;
    initRecord(s);
    s.records[1].blanks[1] = "from the file";
    writeFile(QStringLiteral("trailer.ini"), writeCustomTemplate(s) + "[Abstractix]\r\nskipped=1\r\nline 1=x\r\n");
    m_dialogs.queueOpen(path(QStringLiteral("trailer.ini")));
    MainForm->New2Click();
    EXPECT_TRUE(errors().isEmpty());
    EXPECT_TRUE(Generator->isVisible());
    EXPECT_EQ(state.records[1].blanks[1], "from the file");
    EXPECT_FALSE(state.skipped[1]) << "nothing of a malformed trailer is taken";
    EXPECT_TRUE(MainForm->statusText().contains(QStringLiteral("line 723")));
}

TEST_F(TemplateCommands, OpenOffersTheSetAndLanguagesTheTemplateWasSavedWith)
{
    chooseLanguages(Russian);
    MainForm->New1Click();
    Generator->close();
    m_dialogs.queueSave(path(QStringLiteral("russian.ini")));
    MainForm->N6Click();
    chooseLanguages(English);
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        m_dialogs.clearCalls();
        m_dialogs.queueOpen(path(QStringLiteral("russian.ini")));
        m_dialogs.queueConfirm(answer);
        MainForm->New2Click();
        ASSERT_EQ(m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Confirm).size(), 1u);
        EXPECT_EQ(state.priLang, answer == QMessageBox::Yes ? Russian : English);
        EXPECT_EQ(state.priTemplate.name, answer == QMessageBox::Yes ? "Test-RU" : "Test-EN");
        EXPECT_TRUE(Generator->isVisible());
    }
    // Now they are the same: nothing to ask.
    m_dialogs.clearCalls();
    m_dialogs.queueOpen(path(QStringLiteral("russian.ini")));
    MainForm->New2Click();
    EXPECT_TRUE(m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Confirm).empty());
}

} // namespace
