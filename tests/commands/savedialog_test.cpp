// SPDX-License-Identifier: GPL-3.0-or-later
// What Save as and Save template have in common: a save dialog of each command's own, the
// overwrite question, and a failed save that is reported and destroys nothing.
#include "app/mainform.h"
#include "commands/commandsfixture.h"
#include "commands/fulldisk.h"
#include "data/customtemplate.h"
#include "export/documenttypes.h"
#include "platform/core/filename.h"
#include "support/filesizelimit.h"

#include <QStandardPaths>

#include <sys/stat.h>

namespace {

const QString FileSaved = QString::fromUtf8("文件已经保存。| File saved.");
const QString NotSaved = QString::fromUtf8("文件尚未保存。| File not yet saved.");

struct SaveCommand
{
    const char *name;
    void (TMainForm::*command)();
    const char *fileName;
    QString filter;
    const char *suffix;
    bool marksSaved; ///< Save as marks the abstract saved; Save template does not
};

const SaveCommand SaveAs{"SaveAs", &TMainForm::Saveas1Click, "abstract.doc", documentFilter(), "doc", true};
const SaveCommand SaveTemplate{
    "SaveTemplate", &TMainForm::N6Click, "answers.ini", QString::fromUtf8("ZAVRO自定义模板 (*.ini)"), "ini", false};

/// The saved flag and the status text, which only a completed Save as changes.
void expectUnsavedAsBefore()
{
    EXPECT_FALSE(state.saved);
    EXPECT_EQ(MainForm->statusText(), NotSaved);
}

class SaveCommands : public CommandsFixture, public testing::WithParamInterface<SaveCommand>
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        writeFirstPage(QStringLiteral("a new parser"));
        ASSERT_FALSE(state.saved);
    }

    void run() { (MainForm->*GetParam().command)(); }
    QString target() const { return path(QString::fromLatin1(GetParam().fileName)); }
};

TEST_P(SaveCommands, SetUpItsOwnDialogAndOfferItsLastNameAndFolderAgain)
{
    const QString folder = GetParam().marksSaved ? QDir::currentPath() : QDir::currentPath() + QStringLiteral("/set/");
    QDir(m_startDir.path()).mkdir(QStringLiteral("chosen"));
    const QString chosen = path(QStringLiteral("chosen/") + QString::fromLatin1(GetParam().fileName));
    m_dialogs.queueSave(chosen);
    run();
    run(); // cancelled
    const auto saves = m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Save);
    ASSERT_EQ(saves.size(), 2u);
    for (const ScriptedDialogs::Call &save : saves) {
        EXPECT_EQ(save.setup.filter, GetParam().filter);
        EXPECT_EQ(save.setup.defaultSuffix, QString::fromLatin1(GetParam().suffix));
    }
    EXPECT_EQ(saves[0].setup.directory, folder);
    EXPECT_EQ(saves[0].setup.fileName, QString());
    EXPECT_EQ(saves[1].setup.directory, path(QStringLiteral("chosen")));
    EXPECT_EQ(saves[1].setup.fileName, chosen);
}

TEST_P(SaveCommands, OfferTheDocumentsFolderWhenTheirOwnCannotBeWritten)
{
    // A start directory and template set that are gone (or read-only, as installed).
    state.startDir = path(QStringLiteral("gone")).toStdString();
    state.templatePath = path(QStringLiteral("gone/set/")).toStdString();
    run();
    const auto saves = m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Save);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].setup.directory, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

TEST_P(SaveCommands, CancelledDialogChangesNothing)
{
    run();
    EXPECT_EQ(m_dialogs.calls().size(), 1u);
    expectUnsavedAsBefore();
    EXPECT_FALSE(QFile::exists(target()));
}

TEST_P(SaveCommands, NewFileIsWrittenWithoutAQuestion)
{
    m_dialogs.queueSave(target());
    run();
    EXPECT_TRUE(m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Confirm).empty());
    EXPECT_FALSE(readBytes(QString::fromLatin1(GetParam().fileName)).isEmpty());
    EXPECT_EQ(state.saved, GetParam().marksSaved);
    EXPECT_EQ(MainForm->statusText(), GetParam().marksSaved ? FileSaved : NotSaved);
}

TEST_P(SaveCommands, AnExistingFileIsReplacedOnlyAfterYes)
{
    for (const auto answer : {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Yes}) {
        SCOPED_TRACE(answer);
        writeFile(QString::fromLatin1(GetParam().fileName), "old");
        m_dialogs.clearCalls();
        m_dialogs.queueSave(target());
        m_dialogs.queueConfirm(answer);
        run();
        const auto questions = m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Confirm);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0].title, QStringLiteral("Confirm"));
        EXPECT_EQ(questions[0].text, overwriteQuestion(QDir::toNativeSeparators(target())));
        const QByteArray content = readBytes(QString::fromLatin1(GetParam().fileName));
        if (answer == QMessageBox::Yes) {
            EXPECT_NE(content, "old");
            EXPECT_EQ(state.saved, GetParam().marksSaved);
        } else {
            EXPECT_EQ(content, "old");
            expectUnsavedAsBefore();
        }
    }
}

TEST_P(SaveCommands, FailureIsReportedAndLeavesTheExistingFile)
{
    writeFile(QString::fromLatin1(GetParam().fileName), "old");
    m_dialogs.queueSave(target());
    m_dialogs.queueConfirm(QMessageBox::Yes);
    {
        const FileSizeLimit tooSmall(100);
        run();
    }
    ASSERT_EQ(errors().size(), 1);
    EXPECT_TRUE(errors()[0].startsWith(QString::fromUtf8("无法保存文件(Cannot save the file) ")
                                       + QDir::toNativeSeparators(target()) + QLatin1Char(':')))
        << errors()[0].toStdString();
    EXPECT_EQ(readBytes(QString::fromLatin1(GetParam().fileName)), "old");
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(m_startDir.path()).entryList(QDir::Files),
              (QStringList{QString::fromLatin1(GetParam().fileName), QStringLiteral("list.lst")}));
    expectUnsavedAsBefore();
}

TEST_P(SaveCommands, AFullDiskIsNamedAndLeavesTheExistingFile)
{
    const QString name = QString::fromLatin1(GetParam().fileName);
    // The disk fills halfway through the write: the first 4 kB still go through.
    const FullDisk disk(name, "old", 4096);
    if (!disk.mounted())
        GTEST_SKIP() << "no small file system can be mounted here (not root)";
    MainForm->editor()->addLine(std::string(10'000, 'a'));
    state.priInsert[1] = std::string(10'000, 'i');
    state.saved = false;
    m_dialogs.queueSave(disk.path(name));
    m_dialogs.queueConfirm(QMessageBox::Yes);
    run();
    ASSERT_EQ(errors().size(), 1);
    EXPECT_TRUE(errors()[0].endsWith(QStringLiteral(":\nNo space left on device"))) << errors()[0].toStdString();
    EXPECT_EQ(disk.read(name), "old");
    expectUnsavedAsBefore();
}

TEST_P(SaveCommands, FailureInAFolderThatDoesNotExistIsReported)
{
    const QString fileName = path(QStringLiteral("missing/") + QString::fromLatin1(GetParam().fileName));
    m_dialogs.queueSave(fileName);
    run();
    ASSERT_EQ(errors().size(), 1);
    EXPECT_TRUE(errors()[0].contains(QDir::toNativeSeparators(fileName)));
    EXPECT_FALSE(QFile::exists(fileName));
    expectUnsavedAsBefore();
}

TEST_P(SaveCommands, AFifoOrALinkToOneIsRefusedAndStaysAFifo)
{
    const QString fifo = path(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = path(QStringLiteral("link.") + QString::fromLatin1(GetParam().suffix));
    ASSERT_TRUE(QFile::link(fifo, link));
    for (const QString &name : {fifo, link}) {
        m_dialogs.clearCalls();
        m_dialogs.queueSave(name);
        m_dialogs.queueConfirm(QMessageBox::Yes);
        run();
        ASSERT_EQ(errors().size(), 1) << name.toStdString();
        EXPECT_TRUE(errors()[0].contains(QString::fromUtf8("不是普通文件(Not a regular file): ") + name))
            << errors()[0].toStdString();
        EXPECT_EQ(fileKind(name), FileKind::Pipe);
        expectUnsavedAsBefore();
    }
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST_P(SaveCommands, ALinkToAFileHasItsTargetReplacedAndStaysALink)
{
    const QString target = path(QStringLiteral("target.") + QString::fromLatin1(GetParam().suffix));
    const QString link = path(QStringLiteral("link.") + QString::fromLatin1(GetParam().suffix));
    writeFile(QStringLiteral("target.") + QString::fromLatin1(GetParam().suffix), "old");
    ASSERT_TRUE(QFile::link(target, link));
    m_dialogs.queueSave(link);
    m_dialogs.queueConfirm(QMessageBox::Yes);
    run();
    EXPECT_EQ(errors(), QStringList());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_NE(readBytes(QFileInfo(target).fileName()), "old");
}

INSTANTIATE_TEST_SUITE_P(Commands, SaveCommands, testing::Values(SaveAs, SaveTemplate),
                         [](const testing::TestParamInfo<SaveCommand> &info) { return std::string(info.param.name); });

} // namespace
