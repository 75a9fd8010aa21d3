// SPDX-License-Identifier: GPL-3.0-or-later
// Enter in the program's questions, on a real X server: it presses the button that keeps
// the user's work (Save before exit, Save template before answers are replaced, Keep for
// hand edits in the abstract), never the one that throws it away.
#include "app/mainform.h"
#include "commands/commandsfixture.h"
#include "data/state.h"
#include "platform/widgets/richlineeditor.h"
#include "wizard/generator.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

/// While a command runs, presses Enter in the first question box that comes up and
/// closes every later modal window, noting each one's class.
class EnterInTheQuestion : public QObject
{
public:
    EnterInTheQuestion()
    {
        connect(&m_timer, &QTimer::timeout, this, &EnterInTheQuestion::poll);
        m_timer.start(50);
    }

    const QStringList &seen() const { return m_seen; }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == m_answered || QApplication::activeWindow() != modal)
            return;
        m_answered = modal;
        m_seen << QString::fromLatin1(modal->metaObject()->className());
        if (m_seen.size() == 1)
            QTest::keyClick(modal, Qt::Key_Return);
        else if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    }

    QTimer m_timer;
    QPointer<QWidget> m_answered;
    QStringList m_seen;
};

class QuestionKeys : public CommandsFixture
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "runs on an X server (run-on-x11.sh)";
        setDialogs(nullptr); // the real boxes
        MainForm->New1Click();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Generator));
        answerPage({QStringLiteral("a new parser")});
        clickNext();
    }
};

TEST_F(QuestionKeys, EnterBeforeExitSaves)
{
    Generator->close();
    ASSERT_FALSE(state.saved);
    EnterInTheQuestion watcher;
    MainForm->Exit1Click();
    EXPECT_EQ(watcher.seen(), (QStringList{QStringLiteral("QMessageBox"), QStringLiteral("QFileDialog")}));
    // The save dialog was cancelled: the program stays.
    EXPECT_TRUE(MainForm->isVisible());
}

TEST_F(QuestionKeys, EnterBeforeChangedAnswersAreReplacedSavesThem)
{
    Generator->close();
    EnterInTheQuestion watcher;
    MainForm->New1Click();
    EXPECT_EQ(watcher.seen(), (QStringList{QStringLiteral("QMessageBox"), QStringLiteral("QFileDialog")}));
    EXPECT_EQ(state.records[1].blanks[1], "a new parser");
    EXPECT_FALSE(Generator->isVisible());
}

TEST_F(QuestionKeys, EnterOverHandEditsKeepsThem)
{
    RichLineEditor *editor = MainForm->editor();
    editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, QStringLiteral(" My own words."));
    const QString edited = editor->toPlainText();
    Generator->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Generator));
    EnterInTheQuestion watcher;
    clickNext();
    EXPECT_EQ(watcher.seen(), QStringList{QStringLiteral("QMessageBox")});
    EXPECT_EQ(editor->toPlainText(), edited);
    EXPECT_TRUE(Generator->findChild<QPushButton *>(QStringLiteral("btRewriteNow"))->isVisible());
}

} // namespace
