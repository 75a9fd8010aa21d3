// SPDX-License-Identifier: GPL-3.0-or-later
// Each file dialog opens where it chose a file last, in this run or an earlier one; the
// settings store keeps the folders, and without it the dialogs open where they always did.
#include "app/mainform.h"
#include "app/windows.h"
#include "commands/commandsfixture.h"
#include "platform/core/settingsstore.h"

#include <QDir>
#include <QFile>

#include <iterator>
#include <string_view>

namespace {

struct DialogCase
{
    const char *name;
    void (TMainForm::*command)();
    ScriptedDialogs::Call::Kind kind;
    const char *file;
};

const DialogCase Dialogs[] = {
    {"SaveAbstract", &TMainForm::Saveas1Click, ScriptedDialogs::Call::Kind::Save, "abstract.doc"},
    {"SaveTemplate", &TMainForm::N6Click, ScriptedDialogs::Call::Kind::Save, "answers.ini"},
    {"OpenTemplate", &TMainForm::New2Click, ScriptedDialogs::Call::Kind::Open, "answers.ini"},
};

class DialogFolders : public CommandsFixture, public testing::WithParamInterface<DialogCase>
{
protected:
    /// The folder that each dialog offers when its command runs now, cancelled.
    std::vector<QString> offeredFolders()
    {
        std::vector<QString> folders;
        for (const DialogCase &dialog : Dialogs) {
            m_dialogs.clearCalls();
            (MainForm->*dialog.command)();
            const auto calls = m_dialogs.callsOf(dialog.kind);
            folders.push_back(calls.empty() ? QString() : QDir::cleanPath(calls.back().setup.directory));
        }
        return folders;
    }

    /// Ends this run of the program and starts another in the same start directory.
    void startAgain()
    {
        ::destroyWindows();
        createWindows();
        showMainWindow();
        chooseLanguages(English);
    }
};

TEST_P(DialogFolders, EachDialogOpensWhereItChoseAFileInAnEarlierRun)
{
    const std::vector<QString> defaults = offeredFolders();
    ASSERT_TRUE(QDir(m_startDir.path()).mkpath(QStringLiteral("mine")));
    const QString mine = QDir::cleanPath(path(QStringLiteral("mine")));
    m_dialogs.queueSave(mine + QLatin1Char('/') + QString::fromLatin1(GetParam().file));
    m_dialogs.queueOpen(mine + QLatin1Char('/') + QString::fromLatin1(GetParam().file));
    (MainForm->*GetParam().command)();
    m_dialogs.clearAnswers();

    startAgain();
    std::vector<QString> expected = defaults;
    for (size_t i = 0; i < std::size(Dialogs); ++i)
        if (std::string_view(Dialogs[i].name) == GetParam().name)
            expected[i] = mine;
    EXPECT_EQ(offeredFolders(), expected);

    // A folder that is gone is not offered.
    ASSERT_TRUE(QDir(mine).removeRecursively());
    startAgain();
    EXPECT_EQ(offeredFolders(), defaults);

    // Deleting the store's file restores every default.
    ASSERT_TRUE(QDir(m_startDir.path()).mkpath(QStringLiteral("mine")));
    settingsStore().sync();
    ASSERT_TRUE(QFile::remove(settingsFileName()));
    settingsStore().sync();
    startAgain();
    EXPECT_EQ(offeredFolders(), defaults);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogFolders, testing::ValuesIn(Dialogs),
                         [](const testing::TestParamInfo<DialogCase> &info) { return std::string(info.param.name); });

} // namespace
