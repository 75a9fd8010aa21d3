// SPDX-License-Identifier: GPL-3.0-or-later
// Open abstract: a document that Save as wrote comes back into the editor with its text,
// every run's language, its spelling marks and its check, after a question when the
// editor holds unsaved work; what is no abstract leaves the editor alone.
#include "app/checkpanel.h"
#include "app/mainform.h"
#include "app/spellingmarks.h"
#include "commands/commandsfixture.h"
#include "data/languagetable.h"
#include "data/state.h"
#include "platform/documentruns.h"
#include "platform/rtf/abstractwalk.h"
#include "platform/widgets/richlineeditor.h"
#include "support/dictionaries.h"

#include <QAction>
#include <QTextBlock>
#include <QToolButton>

namespace {

const QString Opened = QString::fromUtf8("摘要已打开。| Abstract opened.");

/// What the check and spelling make of the abstract in the editor.
struct AbstractView
{
    QStringList lines;
    QList<AbstractLine> walk;
    QStringList marks;
    QStringList findings;
};

AbstractView viewOfEditor()
{
    AbstractView view;
    const QTextDocument &document = *MainForm->editor()->document();
    view.lines = blockTexts(document);
    view.walk = walkAbstract(document);
    SpellingMarks *marks = MainForm->editor()->findChild<SpellingMarks *>();
    marks->refresh();
    for (const SpellingMarks::Mark &mark : marks->marks())
        view.marks += QStringLiteral("%1 %2").arg(mark.cursor.selectedText()).arg(mark.language);
    MainForm->checkPanel()->recheck();
    for (const CheckFinding &finding : MainForm->checkPanel()->report().findings)
        view.findings += QStringLiteral("%1 %2 %3").arg(finding.language).arg(finding.position).arg(finding.message);
    return view;
}

void triggerOpenAbstract()
{
    MainForm->findChild<QAction *>(QStringLiteral("openAbstractAction"))->trigger();
}

class OpenAbstract : public CommandsFixture
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        loadDictionaries({English});
    }

    /// A Chinese and English abstract with key words, a word typed by hand into the English
    /// paragraph, saved as abstract.doc.
    QString writeAndSaveAbstract()
    {
        chooseLanguages(Chinese, English);
        writeAbstract({{QString::fromUtf8("一种分析器"), QStringLiteral("a new parser")},
                       {QString::fromUtf8("它很快"), QStringLiteral("it is fast")},
                       {QString::fromUtf8("分析"), QStringLiteral("parsing")}});
        RichLineEditor *editor = MainForm->editor();
        QTextCursor cursor(editor->document()->findBlockByNumber(4));
        cursor.movePosition(QTextCursor::EndOfBlock);
        editor->setTextCursor(cursor);
        QTest::keyClicks(editor, QStringLiteral("We recieved it."));
        const QString fileName = path(QStringLiteral("abstract.doc"));
        m_dialogs.queueSave(fileName);
        QTest::mouseClick(MainForm->findChild<QToolButton *>(QStringLiteral("btnSave")), Qt::LeftButton);
        EXPECT_TRUE(state.saved);
        return fileName;
    }
};

TEST_F(OpenAbstract, GivesBackTheSavedTextRunLanguagesSpellingAndCheck)
{
    const QString fileName = writeAndSaveAbstract();
    const AbstractView before = viewOfEditor();
    ASSERT_EQ(before.lines.size(), 7);
    ASSERT_TRUE(before.lines[4].endsWith(QStringLiteral("We recieved it."))) << before.lines[4].toStdString();
    EXPECT_TRUE(before.marks.contains(QStringLiteral("recieved %1").arg(English)))
        << before.marks.join(u'|').toStdString();
    const std::vector<RunInfo> runs = documentRuns(*MainForm->editor()->document());

    QTest::keyClicks(MainForm->editor(), QStringLiteral(" more"));
    ASSERT_FALSE(state.saved);
    m_dialogs.queueConfirm(QMessageBox::Yes);
    m_dialogs.queueOpen(fileName);
    MainForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
    QTest::keyClick(MainForm->editor(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);

    ASSERT_EQ(m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Confirm).size(), 1u);
    const auto opens = m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Open);
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_TRUE(opens[0].setup.filter.contains(QStringLiteral("*.doc *.rtf"))) << opens[0].setup.filter.toStdString();
    EXPECT_TRUE(errors().isEmpty()) << errors().join(u'\n').toStdString();
    const AbstractView after = viewOfEditor();
    EXPECT_EQ(after.lines, before.lines);
    EXPECT_EQ(after.walk, before.walk);
    EXPECT_EQ(after.marks, before.marks);
    EXPECT_EQ(after.findings, before.findings);
    EXPECT_EQ(documentRuns(*MainForm->editor()->document()), runs);
    EXPECT_TRUE(state.saved);
    EXPECT_EQ(MainForm->statusText(), Opened);
    // A new document: nothing to undo, and closing asks nothing.
    EXPECT_FALSE(MainForm->editor()->document()->isUndoAvailable());
    MainForm->close();
    EXPECT_FALSE(MainForm->isVisible());
    EXPECT_EQ(m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Confirm).size(), 1u);
}

TEST_F(OpenAbstract, LeavesTheAnswersAndOffersTheFileToSaveAsAgain)
{
    const QString fileName = writeAndSaveAbstract();
    const aRecord answers = state.records[1];
    MainForm->Clear1Click();
    m_dialogs.queueConfirm(QMessageBox::Yes);
    m_dialogs.queueOpen(fileName);
    triggerOpenAbstract();

    EXPECT_EQ(state.records[1].blanks, answers.blanks);
    m_dialogs.queueSave(std::nullopt);
    MainForm->Saveas1Click();
    const auto saves = m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Save);
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[1].setup.fileName, fileName);
}

TEST_F(OpenAbstract, AsksNothingWhenTheAbstractIsSaved)
{
    const QString fileName = writeAndSaveAbstract();
    m_dialogs.queueOpen(fileName);
    triggerOpenAbstract();
    EXPECT_TRUE(m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Confirm).empty());
    EXPECT_EQ(MainForm->statusText(), Opened);
}

// Whatever stops the command, the editor keeps the unsaved work and stays unsaved.
struct RefusalCase
{
    const char *name;
    QMessageBox::StandardButton answer; ///< to the question about the unsaved work
    const char *file;                   ///< chosen in the dialog, nullptr: cancelled
    const char *bytes;                  ///< what the file holds, nullptr: no such file
    const char *error;                  ///< the start of the error shown, nullptr: none
};

class OpenAbstractRefusal : public CommandsFixture, public testing::WithParamInterface<RefusalCase>
{
};

TEST_P(OpenAbstractRefusal, KeepsTheUnsavedWork)
{
    const RefusalCase &c = GetParam();
    writeFirstPage(QStringLiteral("kept work"));
    const QString shown = MainForm->editor()->toPlainText();
    ASSERT_FALSE(state.saved);
    if (c.file && c.bytes)
        writeFile(QString::fromLatin1(c.file), c.bytes);
    m_dialogs.queueConfirm(c.answer);
    m_dialogs.queueOpen(c.file ? std::optional<QString>(path(QString::fromLatin1(c.file))) : std::nullopt);
    triggerOpenAbstract();

    EXPECT_EQ(MainForm->editor()->toPlainText(), shown);
    EXPECT_FALSE(state.saved);
    EXPECT_EQ(m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Open).size(), c.answer == QMessageBox::Yes ? 1u : 0u);
    const QStringList shownErrors = errors();
    if (c.error) {
        ASSERT_EQ(shownErrors.size(), 1);
        EXPECT_TRUE(shownErrors[0].startsWith(QString::fromUtf8(c.error))) << shownErrors[0].toStdString();
    } else {
        EXPECT_TRUE(shownErrors.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenAbstractRefusal,
    testing::Values(RefusalCase{"No", QMessageBox::No, "a.doc", "{\\rtf1 other}", nullptr},
                    RefusalCase{"Cancel", QMessageBox::Cancel, "a.doc", "{\\rtf1 other}", nullptr},
                    RefusalCase{"DialogCancelled", QMessageBox::Yes, nullptr, nullptr, nullptr},
                    RefusalCase{"WordBinary", QMessageBox::Yes, "word.doc", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1",
                                "不是RTF文档(Not an RTF document)"},
                    RefusalCase{"PlainText", QMessageBox::Yes, "notes.rtf", "just text", "不是RTF文档"},
                    RefusalCase{"Missing", QMessageBox::Yes, "gone.doc", nullptr,
                                "文件不存在(The file does not exist)"},
                    RefusalCase{"Folder", QMessageBox::Yes, ".", nullptr, "不是普通文件"}),
    [](const testing::TestParamInfo<RefusalCase> &info) { return std::string(info.param.name); });

} // namespace
