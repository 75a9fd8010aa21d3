// SPDX-License-Identifier: GPL-3.0-or-later
// New abstract and Open template never drop answers that changed since they were last
// saved as a template without a question: Save template, Discard or Cancel.
#include "app/mainform.h"
#include "commands/commandsfixture.h"
#include "wizard/generator.h"

#include <QAction>
#include <QFile>

namespace {

enum class Command { New, Open };

void run(Command command)
{
    // Through the menu, as a user does.
    MainForm->findChild<QAction *>(QString::fromLatin1(command == Command::New ? "New1" : "New2"))->trigger();
}

QString titleOf(Command command)
{
    return command == Command::New ? QString::fromUtf8("新建摘要(New abstract)")
                                   : QString::fromUtf8("打开模板(Open template)");
}

/// What the save dialog of Save template answers, when the question reaches it.
enum class SaveDialog { NotShown, Cancelled, GoodName, UnwritableName };

struct ReplaceCase
{
    const char *name;
    Command command;
    QMessageBox::StandardButton answer;
    SaveDialog saveDialog;
    bool replaces;
};

class ChangedAnswers : public CommandsFixture, public testing::WithParamInterface<ReplaceCase>
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        // A template of empty answers, for Open template to replace the answers with.
        MainForm->New1Click();
        Generator->close();
        ASSERT_TRUE(MainForm->saveTemplate(path(QStringLiteral("empty.ini"))));
        writeAbstract({{QStringLiteral("a new parser")}, {QStringLiteral("it is fast")}, {QStringLiteral("parsing")}});
        m_dialogs.clearCalls();
    }
};

TEST_P(ChangedAnswers, AreSavedOrDiscardedOnlyAsTheUserSays)
{
    const ReplaceCase &param = GetParam();
    const QString saveAs = path(param.saveDialog == SaveDialog::UnwritableName ? QStringLiteral("no folder/answers.ini")
                                                                               : QStringLiteral("answers.ini"));
    m_dialogs.queueAnswer(param.answer);
    if (param.saveDialog != SaveDialog::Cancelled)
        m_dialogs.queueSave(saveAs);
    m_dialogs.queueOpen(path(QStringLiteral("empty.ini")));

    run(param.command);

    const auto questions = m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Ask);
    ASSERT_EQ(questions.size(), 1u);
    const Question &question = questions[0].question;
    EXPECT_EQ(question.title, titleOf(param.command));
    EXPECT_EQ(question.text, QString::fromUtf8("答案在上次保存模板之后有了改动。要先把它们保存为模板吗?\n"
                                               "The answers have changed since they were last saved as a "
                                               "template. Save them as a template first?"));
    ASSERT_EQ(question.buttons.size(), 3u);
    EXPECT_EQ(question.buttons[0], std::make_pair(QMessageBox::Save, QString::fromUtf8("保存模板(&Save template)")));
    EXPECT_EQ(question.buttons[1], std::make_pair(QMessageBox::Discard, QString::fromUtf8("放弃(&Discard)")));
    EXPECT_EQ(question.buttons[2], std::make_pair(QMessageBox::Cancel, QString::fromUtf8("取消(Cancel)")));
    EXPECT_EQ(question.defaultButton, QMessageBox::Save);

    EXPECT_EQ(m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Save).size(),
              param.saveDialog == SaveDialog::NotShown ? 0u : 1u);
    const bool saved = param.saveDialog == SaveDialog::GoodName;
    EXPECT_EQ(QFile::exists(saveAs), saved);
    if (saved) {
        EXPECT_TRUE(readBytes(QStringLiteral("answers.ini")).contains("\r\na new parser\r\n"));
    }
    // A command that does not go ahead shows no open dialog and leaves the answers.
    EXPECT_EQ(m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Open).size(),
              param.replaces && param.command == Command::Open ? 1u : 0u);
    EXPECT_EQ(state.records[1].blanks[1].empty(), param.replaces);
    EXPECT_EQ(Generator->isVisible(), param.replaces);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ChangedAnswers,
    testing::Values(ReplaceCase{"NewSave", Command::New, QMessageBox::Save, SaveDialog::GoodName, true},
                    ReplaceCase{"NewSaveCancelled", Command::New, QMessageBox::Save, SaveDialog::Cancelled, false},
                    ReplaceCase{"NewSaveFails", Command::New, QMessageBox::Save, SaveDialog::UnwritableName, false},
                    ReplaceCase{"NewDiscard", Command::New, QMessageBox::Discard, SaveDialog::NotShown, true},
                    ReplaceCase{"NewCancel", Command::New, QMessageBox::Cancel, SaveDialog::NotShown, false},
                    ReplaceCase{"OpenSave", Command::Open, QMessageBox::Save, SaveDialog::GoodName, true},
                    ReplaceCase{"OpenSaveCancelled", Command::Open, QMessageBox::Save, SaveDialog::Cancelled, false},
                    ReplaceCase{"OpenSaveFails", Command::Open, QMessageBox::Save, SaveDialog::UnwritableName, false},
                    ReplaceCase{"OpenDiscard", Command::Open, QMessageBox::Discard, SaveDialog::NotShown, true},
                    ReplaceCase{"OpenCancel", Command::Open, QMessageBox::Cancel, SaveDialog::NotShown, false}),
    [](const testing::TestParamInfo<ReplaceCase> &info) { return std::string(info.param.name); });

class UnchangedAnswers : public CommandsFixture, public testing::WithParamInterface<Command>
{
};

TEST_P(UnchangedAnswers, AreReplacedWithoutAQuestion)
{
    const auto expectNoQuestion = [this](const char *since, const QString &file) {
        m_dialogs.clearCalls();
        m_dialogs.queueOpen(path(file));
        run(GetParam());
        EXPECT_TRUE(m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Ask).empty()) << since;
        EXPECT_TRUE(isShown(Generator)) << since;
        if (Generator)
            Generator->close();
        m_dialogs.clearAnswers();
    };
    ASSERT_TRUE(MainForm->saveTemplate(path(QStringLiteral("empty.ini"))));
    expectNoQuestion("start-up", QStringLiteral("empty.ini"));

    writeAbstract({{QStringLiteral("a new parser")}, {QStringLiteral("it is fast")}, {QStringLiteral("parsing")}});
    m_dialogs.queueSave(path(QStringLiteral("answers.ini")));
    MainForm->N6Click();
    expectNoQuestion("Save template", QStringLiteral("answers.ini"));

    // Open template brought in answers that nobody changed since.
    m_dialogs.queueOpen(path(QStringLiteral("answers.ini")));
    MainForm->New2Click();
    Generator->close();
    expectNoQuestion("Open template", QStringLiteral("answers.ini"));

    // Through the wizard with Next and no change changes no answer.
    m_dialogs.queueOpen(path(QStringLiteral("answers.ini")));
    MainForm->New2Click();
    clickNext();
    clickNext();
    clickNext();
    expectNoQuestion("the wizard's Next", QStringLiteral("answers.ini"));
}

INSTANTIATE_TEST_SUITE_P(Commands, UnchangedAnswers, testing::Values(Command::New, Command::Open),
                         [](const testing::TestParamInfo<Command> &info) {
                             return std::string(info.param == Command::New ? "New" : "Open");
                         });

} // namespace
