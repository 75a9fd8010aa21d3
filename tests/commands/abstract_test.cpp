// SPDX-License-Identifier: GPL-3.0-or-later
// A whole abstract: New abstract, the wizard's pages, Save as; Modify abstract; and what
// the commands that start the wizard do with the libraries, the answers and the saved flag.
#include "app/mainform.h"
#include "commands/commandsfixture.h"
#include "platform/documentruns.h"
#include "platform/rtf/rtfreader.h"

#include <QDirIterator>
#include <QToolButton>

#include <cstdlib>

namespace {

const QString FileSaved = QString::fromUtf8("文件已经保存。| File saved.");
const QString NotSaved = QString::fromUtf8("文件尚未保存。| File not yet saved.");

/// Saves the abstract as `fileName` with Save as and reads the document back.
void expectSavedAsTheEditorShowsIt(ScriptedDialogs &dialogs, const QString &fileName)
{
    dialogs.queueSave(fileName);
    QTest::mouseClick(MainForm->findChild<QToolButton *>(QStringLiteral("btnSave")), Qt::LeftButton);
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QTextDocument document;
    QTextCursor cursor(&document);
    ASSERT_TRUE(readRtf(file.readAll(), cursor));
    const QTextDocument &shown = *MainForm->editor()->document();
    EXPECT_EQ(blockTexts(document), blockTexts(shown));
    EXPECT_EQ(charsetRuns(document), charsetRuns(shown));
    EXPECT_TRUE(state.saved);
    EXPECT_EQ(MainForm->statusText(), FileSaved);
}

struct AbstractCase
{
    const char *name;
    int primary;
    int secondary; ///< -1: one language
    std::vector<QStringList> pages;
    QString expectedInEditor;
};

class WholeAbstract : public CommandsFixture, public testing::WithParamInterface<AbstractCase>
{
};

TEST_P(WholeAbstract, IsSavedAsAnRtfDocumentWithItsTextAndCharacterSets)
{
    chooseLanguages(GetParam().primary, GetParam().secondary);
    writeAbstract(GetParam().pages);
    EXPECT_FALSE(state.saved);
    EXPECT_TRUE(MainForm->editor()->toPlainText().contains(GetParam().expectedInEditor))
        << MainForm->editor()->toPlainText().toStdString();

    expectSavedAsTheEditorShowsIt(m_dialogs, path(QStringLiteral("abstract.doc")));
    const auto saves = m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Save);
    ASSERT_EQ(saves.size(), 1u);
    // The Word filter comes first: the RTF under a .doc name stays what Save as offers.
    EXPECT_TRUE(saves[0].setup.filter.startsWith(QString::fromUtf8("Word文档 (*.doc);;")))
        << saves[0].setup.filter.toStdString();
    EXPECT_EQ(saves[0].setup.defaultSuffix, QStringLiteral("doc"));
    EXPECT_EQ(saves[0].setup.directory, QDir::currentPath());
    EXPECT_TRUE(m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Confirm).empty());

    // Closing right after the save asks nothing.
    MainForm->close();
    EXPECT_FALSE(MainForm->isVisible());
    EXPECT_TRUE(m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Ask).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, WholeAbstract,
    testing::Values(
        AbstractCase{"English",
                     English,
                     -1,
                     {{QStringLiteral("a new parser")}, {QStringLiteral("it is fast")}, {QStringLiteral("parsing")}},
                     QStringLiteral("This paper describes a new parser.")},
        AbstractCase{
            "Russian",
            Russian,
            -1,
            {{QString::fromUtf8("новый анализатор")}, {QString::fromUtf8("он быстрый")}, {QString::fromUtf8("анализ")}},
            QString::fromUtf8("В статье описан новый анализатор.")},
        AbstractCase{"ChineseAndEnglish",
                     Chinese,
                     English,
                     {{QString::fromUtf8("一种新的分析器"), QStringLiteral("a new parser")},
                      {QString::fromUtf8("它很快"), QStringLiteral("it is fast")},
                      {QString::fromUtf8("分析器"), QStringLiteral("parser")}},
                     QString::fromUtf8("本文描述了一种新的分析器。")},
        AbstractCase{"EnglishAndRussian",
                     English,
                     Russian,
                     {{QStringLiteral("a parser"), QString::fromUtf8("анализатор")},
                      {QStringLiteral("it works"), QString::fromUtf8("он работает")},
                      {QStringLiteral("parsing"), QString::fromUtf8("анализ")}},
                     QString::fromUtf8("В статье описан анализатор.")}),
    [](const testing::TestParamInfo<AbstractCase> &info) { return std::string(info.param.name); });

/// The start directory that the build assembles, with the shipped template sets.
class ShippedSets : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        const char *built = std::getenv("ABSTRACTIX_START_DIR");
        if (!built)
            GTEST_SKIP() << "ABSTRACTIX_START_DIR names no built start directory";
        const QDir source(QString::fromLocal8Bit(built));
        ASSERT_TRUE(source.exists(QStringLiteral("list.lst")));
        QDirIterator files(source.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString relative = source.relativeFilePath(files.next());
            ASSERT_TRUE(QDir(m_startDir.path()).mkpath(QFileInfo(relative).path()));
            ASSERT_TRUE(QFile::copy(files.filePath(), m_startDir.filePath(relative)));
        }
        createWindows();
        showMainWindow();
    }

    /// Fills every blank of the page with a text of its language and goes on.
    static void answerAndGoOn()
    {
        QStringList texts;
        for (const BlankEdit *blank : pageBlanks())
            texts << (blank->charset() == GB2312_CHARSET ? QString::fromUtf8("研究") : QStringLiteral("study"));
        answerPage(texts);
        clickNext();
    }
};

TEST_F(ShippedSets, TwoLanguageAbstractIsSavedAndRebuiltFromItsTemplate)
{
    chooseLanguages(Chinese, English);
    MainForm->New1Click();
    ASSERT_TRUE(Generator->isVisible());
    for (int page = 0; page < MaxQuestions && Generator->isVisible(); ++page)
        answerAndGoOn();
    ASSERT_FALSE(Generator->isVisible());
    ASSERT_GT(state.priTemplate.count, 2);
    expectSavedAsTheEditorShowsIt(m_dialogs, m_startDir.filePath(QStringLiteral("abstract.doc")));
    const QStringList abstract = blockTexts(*MainForm->editor()->document());

    const QString templateFile = m_startDir.filePath(QStringLiteral("answers.ini"));
    m_dialogs.queueSave(templateFile);
    MainForm->N6Click();
    MainForm->New1Click();
    Generator->close();
    MainForm->Clear1Click();
    m_dialogs.queueOpen(templateFile);
    MainForm->New2Click();
    for (int page = 0; page < MaxQuestions && Generator->isVisible(); ++page)
        clickNext();
    EXPECT_EQ(blockTexts(*MainForm->editor()->document()), abstract);
    EXPECT_TRUE(m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Critical).empty());
}

using AbstractCommands = CommandsFixture;

TEST_F(AbstractCommands, CancelledSaveChangesNothing)
{
    MainForm->editor()->addLine("Background.");
    MainForm->Saveas1Click();
    EXPECT_EQ(m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Save).size(), 1u);
    EXPECT_FALSE(state.saved);
    EXPECT_EQ(MainForm->statusText(), NotSaved);
    EXPECT_EQ(QDir(m_startDir.path()).entryList({QStringLiteral("*.doc")}, QDir::Files), QStringList());
}

TEST_F(AbstractCommands, NewAndModifyLeaveTheSavedFlagAsItIs)
{
    for (const auto &command : {&TMainForm::New1Click, &TMainForm::Modifyabstract1Click}) {
        for (const bool saved : {false, true}) {
            state.saved = saved;
            (MainForm->*command)();
            EXPECT_TRUE(Generator->isVisible());
            EXPECT_EQ(state.saved, saved);
            Generator->close();
        }
    }
    // An unsaved abstract still holds the program open until the user answers.
    QTest::keyClicks(MainForm->editor(), QStringLiteral("edited"));
    MainForm->New1Click();
    Generator->close();
    m_dialogs.queueAnswer(QMessageBox::Cancel);
    MainForm->Exit1Click();
    EXPECT_TRUE(MainForm->isVisible());
    EXPECT_EQ(m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Ask).size(), 1u);
}

TEST_F(AbstractCommands, NewLoadsTheChosenLanguagesAndClearsTheAnswers)
{
    chooseLanguages(Russian, Chinese);
    state.records[2].choice = 1;
    state.records[2].blanks[1] = "kept?";
    state.priInsert[3] = "insert";
    m_dialogs.queueAnswer(QMessageBox::Discard); // the answers changed since they were started
    MainForm->New1Click();
    EXPECT_EQ(m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Ask).size(), 1u);
    EXPECT_EQ(state.priLang, Russian);
    EXPECT_EQ(state.secLang, Chinese);
    EXPECT_EQ(state.priTemplate.name, "Test-RU");
    EXPECT_EQ(state.secTemplate.name, "Test-ZH");
    EXPECT_EQ(state.records[2], aRecord());
    EXPECT_TRUE(state.priInsert[3].empty());
    EXPECT_EQ(state.qNo, 1);
    EXPECT_FALSE(MainForm->primaryList()->isEnabled());
    EXPECT_EQ(questionLine(), QString::fromUtf8("1. Что является предметом?"));
}

TEST_F(AbstractCommands, ModifyShowsQuestionOneWithThePreviousAnswers)
{
    writeAbstract({{QStringLiteral("a parser")}, {QStringLiteral("it works")}, {QStringLiteral("parsing")}});
    const QStringList abstract = blockTexts(*MainForm->editor()->document());
    MainForm->Modifyabstract1Click();
    ASSERT_TRUE(Generator->isVisible());
    EXPECT_EQ(state.qNo, 1);
    ASSERT_EQ(pageBlanks().size(), 1u);
    EXPECT_EQ(pageBlanks()[0]->text(), QStringLiteral("a parser"));
    clickNext();
    EXPECT_EQ(pageBlanks()[0]->text(), QStringLiteral("it works"));
    clickNext();
    clickNext();
    EXPECT_EQ(blockTexts(*MainForm->editor()->document()), abstract);
}

struct RestartCase
{
    const char *name;
    void (TMainForm::*command)();
    bool answersKept;
};

class CommandWhileTheWizardIsShown : public CommandsFixture, public testing::WithParamInterface<RestartCase>
{
};

TEST_P(CommandWhileTheWizardIsShown, StartsItAgainAtQuestionOneOfTheNewLibraries)
{
    MainForm->New1Click();
    answerPage({QStringLiteral("first")});
    clickNext();
    ASSERT_EQ(state.qNo, 2);
    writeLibrary(QStringLiteral("set"), "english", ANSI_CHARSET,
                 {"Other-EN", "Question 1 Which problem?", "Choice 1 The problem is ... .", "Question 2 Key words",
                  "Choice 1 ..."});

    m_dialogs.queueAnswer(QMessageBox::Discard); // New and Open: the changed answers may go
    (MainForm->*GetParam().command)();
    ASSERT_TRUE(Generator->isVisible());
    EXPECT_EQ(state.priTemplate.name, "Other-EN");
    EXPECT_EQ(state.qNo, 1);
    EXPECT_EQ(questionLine(), QStringLiteral("1. Which problem?"));
    ASSERT_EQ(pageBlanks().size(), 1u);
    EXPECT_EQ(pageBlanks()[0]->text(), GetParam().answersKept ? QStringLiteral("first") : QString());
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandWhileTheWizardIsShown,
                         testing::Values(RestartCase{"New", &TMainForm::New1Click, false},
                                         RestartCase{"Modify", &TMainForm::Modifyabstract1Click, true},
                                         RestartCase{"OpenCancelled", &TMainForm::New2Click, true}),
                         [](const testing::TestParamInfo<RestartCase> &info) { return std::string(info.param.name); });

struct LibraryProblemCase
{
    const char *name;
    int primary;
    int secondary;
    const char *withoutQuestions; ///< the stem of a library emptied of questions, if any
    QString message;              ///< with %1 for the library's path
    const char *library;
};

class LibraryProblem : public CommandsFixture, public testing::WithParamInterface<LibraryProblemCase>
{
};

TEST_P(LibraryProblem, IsNamedAndTheWizardIsNotShown)
{
    if (GetParam().withoutQuestions)
        writeLibrary(QStringLiteral("set"), GetParam().withoutQuestions, ANSI_CHARSET, {"Empty"});
    chooseLanguages(GetParam().primary, GetParam().secondary);
    const QString expected
        = GetParam().message.arg(QDir::toNativeSeparators(path(QString::fromLatin1(GetParam().library))));
    for (const auto &command : {&TMainForm::New1Click, &TMainForm::Modifyabstract1Click, &TMainForm::New2Click}) {
        m_dialogs.clearCalls();
        state.saved = false;
        (MainForm->*command)();
        EXPECT_FALSE(isShown(Generator));
        EXPECT_EQ(errors(), QStringList{expected});
        EXPECT_TRUE(m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Open).empty());
        EXPECT_FALSE(state.saved);
        EXPECT_TRUE(MainForm->primaryList()->isEnabled());
    }
}

const QString CannotOpen = QString::fromUtf8("无法打开题库文件(Cannot open the question library) %1");
const QString NoQuestion = QString::fromUtf8("题库中没有问题(The question library holds no question) %1");

INSTANTIATE_TEST_SUITE_P(
    Libraries, LibraryProblem,
    testing::Values(
        LibraryProblemCase{"PrimaryMissing", German, -1, nullptr, CannotOpen, "set/german.lib"},
        LibraryProblemCase{"SecondaryMissing", English, German, nullptr, CannotOpen, "set/german.lib"},
        LibraryProblemCase{"PrimaryWithoutQuestions", English, Russian, "english", NoQuestion, "set/english.lib"},
        LibraryProblemCase{"SecondaryWithoutQuestions", English, Russian, "russian", NoQuestion, "set/russian.lib"}),
    [](const testing::TestParamInfo<LibraryProblemCase> &info) { return std::string(info.param.name); });

TEST_F(AbstractCommands, ALibraryLostWhileTheWizardIsShownClosesIt)
{
    MainForm->New1Click();
    clickNext();
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("set/english.lib"))));
    MainForm->Modifyabstract1Click();
    EXPECT_FALSE(Generator->isVisible());
    EXPECT_TRUE(MainForm->primaryList()->isEnabled());
    EXPECT_EQ(errors().size(), 1);
}

} // namespace
