// SPDX-License-Identifier: GPL-3.0-or-later
// The wizard's rewrite never replaces the user's own changes to the abstract without a
// word: it asks once a run, and Keep pauses rewriting until "Rewrite now".
#include "app/mainform.h"
#include "commands/commandsfixture.h"
#include "platform/widgets/richlineeditor.h"
#include "wizard/generator.h"
#include "wizard/handedits.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

const QString Paused = QString::fromUtf8("重写已暂停(Rewriting paused)");

QString editorText()
{
    return MainForm->editor()->toPlainText();
}

QPushButton *rewriteNowButton()
{
    return Generator->findChild<QPushButton *>(QStringLiteral("btRewriteNow"));
}

/// Types at the end of the abstract, as the user does in the main window.
void typeAtEnd(const QString &text)
{
    RichLineEditor *editor = MainForm->editor();
    editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, text);
}

class HandEditsTest : public CommandsFixture
{
protected:
    /// New abstract with the first page answered and passed: the wizard wrote the abstract.
    void writeFirstQuestion()
    {
        QTest::mouseClick(MainForm->findChild<QToolButton *>(QStringLiteral("btnNew")), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Generator));
        answerPage({QStringLiteral("a new parser")});
        clickNext();
        ASSERT_TRUE(editorText().contains(QStringLiteral("a new parser")));
    }

    std::vector<ScriptedDialogs::Call> questions() const { return m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Ask); }
};

struct EditCase
{
    const char *name;
    std::function<void()> edit;
    bool handEdited;
};

class EditKinds : public HandEditsTest, public testing::WithParamInterface<EditCase>
{
};

TEST_P(EditKinds, AreAskedAboutBeforeTheNextRewrite)
{
    writeFirstQuestion();
    GetParam().edit();
    const QString edited = editorText();
    m_dialogs.queueAnswer(RewriteGuard::Keep);
    answerPage({QStringLiteral("it is fast")});
    clickNext();
    EXPECT_EQ(questions().size(), GetParam().handEdited ? 1u : 0u);
    if (GetParam().handEdited) {
        EXPECT_EQ(editorText(), edited);
    } else {
        EXPECT_TRUE(editorText().contains(QStringLiteral("it is fast")));
    }
}

INSTANTIATE_TEST_SUITE_P(Edits, EditKinds,
                         testing::Values(EditCase{"Typing", [] { typeAtEnd(QStringLiteral(" My own words.")); }, true},
                                         EditCase{"Paste",
                                                  [] {
                                                      QApplication::clipboard()->setText(QStringLiteral(" Pasted."));
                                                      MainForm->editor()->moveCursor(QTextCursor::End);
                                                      MainForm->N3Click();
                                                  },
                                                  true},
                                         // What a spelling suggestion does: one word replaced in place.
                                         EditCase{"Replacement",
                                                  [] {
                                                      QTextCursor cursor = MainForm->editor()->document()->find(
                                                          QStringLiteral("parser"));
                                                      cursor.insertText(QStringLiteral("parsers"));
                                                  },
                                                  true},
                                         EditCase{"TypedAndUndone",
                                                  [] {
                                                      typeAtEnd(QStringLiteral("x"));
                                                      MainForm->Undo1Click();
                                                  },
                                                  false},
                                         EditCase{"Cleared", [] { MainForm->Clear1Click(); }, false}),
                         [](const testing::TestParamInfo<EditCase> &info) { return std::string(info.param.name); });

TEST_F(HandEditsTest, ReplaceSaysThatCtrlZRestoresThemAndItDoes)
{
    writeFirstQuestion();
    typeAtEnd(QStringLiteral(" My own words."));
    const QString edited = editorText();
    m_dialogs.queueAnswer(RewriteGuard::Replace);
    answerPage({QStringLiteral("it is fast")});
    clickNext();

    const std::vector<ScriptedDialogs::Call> asked = questions();
    ASSERT_EQ(asked.size(), 1u);
    const Question &question = asked[0].question;
    EXPECT_EQ(question.title, QString::fromUtf8("重写摘要(Rewrite the abstract)"));
    EXPECT_TRUE(question.text.contains(QStringLiteral("Ctrl+Z"))) << question.text.toStdString();
    ASSERT_EQ(question.buttons.size(), 2u);
    EXPECT_EQ(question.buttons[0].first, RewriteGuard::Replace);
    EXPECT_EQ(question.buttons[0].second, QString::fromUtf8("替换(&Replace)"));
    EXPECT_EQ(question.buttons[1].first, RewriteGuard::Keep);
    // Enter is Next's key page after page: it keeps the user's text.
    EXPECT_EQ(question.defaultButton, RewriteGuard::Keep);
    EXPECT_EQ(question.escapeButton, RewriteGuard::Keep);

    EXPECT_FALSE(editorText().contains(QStringLiteral("My own words.")));
    EXPECT_TRUE(editorText().contains(QStringLiteral("it is fast")));
    EXPECT_FALSE(rewriteNowButton()->isVisible());
    // The rewrite was one step: one Undo brings the hand edits back.
    MainForm->Undo1Click();
    EXPECT_EQ(editorText(), edited);

    // Asked once a run: the user knows how to get them back.
    typeAtEnd(QStringLiteral(" More."));
    answerPage({QStringLiteral("parsing")});
    clickNext();
    EXPECT_EQ(questions().size(), 1u);
    EXPECT_FALSE(Generator->isVisible());
    EXPECT_FALSE(editorText().contains(QStringLiteral("More.")));
}

TEST_F(HandEditsTest, KeepPausesRewritingUntilRewriteNow)
{
    writeFirstQuestion();
    const QString title = Generator->windowTitle();
    typeAtEnd(QStringLiteral(" My own words."));
    const QString edited = editorText();
    answerPage({QStringLiteral("it is fast")});
    clickNext(); // no answer queued: the box closed, which keeps them

    ASSERT_EQ(questions().size(), 1u);
    EXPECT_EQ(editorText(), edited);
    EXPECT_EQ(Generator->windowTitle(), title + QStringLiteral(" - ") + Paused);
    ASSERT_TRUE(rewriteNowButton()->isVisible());
    EXPECT_EQ(rewriteNowButton()->text(), QString::fromUtf8("立即重写(Rewrite now)"));
    // The button sits in the row of Back, Insert, Skip and Next, clear of them all.
    for (const char *name : {"btBack", "btInsert", "btSkip", "btNext"})
        EXPECT_FALSE(rewriteNowButton()->geometry().intersects(
            Generator->findChild<QPushButton *>(QString::fromLatin1(name))->geometry()))
            << name;

    QTest::mouseClick(rewriteNowButton(), Qt::LeftButton);
    EXPECT_FALSE(editorText().contains(QStringLiteral("My own words.")));
    EXPECT_TRUE(editorText().contains(QStringLiteral("it is fast")));
    EXPECT_FALSE(rewriteNowButton()->isVisible());
    EXPECT_EQ(Generator->windowTitle(), title);
    // Rewrite now brought the wizard's page no further.
    EXPECT_EQ(state.qNo, 3);

    answerPage({QStringLiteral("parsing")});
    clickNext();
    EXPECT_EQ(questions().size(), 1u);
    EXPECT_TRUE(editorText().contains(QStringLiteral("parsing")));
}

TEST_F(HandEditsTest, WhilePausedNextLeavesTheEditorAsItIs)
{
    writeFirstQuestion();
    typeAtEnd(QStringLiteral(" My own words."));
    const QString edited = editorText();
    m_dialogs.queueAnswer(RewriteGuard::Keep);
    answerPage({QStringLiteral("it is fast")});
    clickNext();
    answerPage({QStringLiteral("parsing")});
    clickNext();
    EXPECT_EQ(questions().size(), 1u);
    EXPECT_EQ(editorText(), edited);

    // A new run of the wizard rewrites again, and asks again.
    m_dialogs.queueAnswer(RewriteGuard::Replace);
    MainForm->Modifyabstract1Click();
    EXPECT_FALSE(rewriteNowButton()->isVisible());
    EXPECT_FALSE(Generator->windowTitle().contains(Paused));
    clickNext();
    EXPECT_EQ(questions().size(), 2u);
    EXPECT_FALSE(editorText().contains(QStringLiteral("My own words.")));
}

TEST_F(HandEditsTest, AnAbstractWithoutHandEditsIsRewrittenWithoutAQuestion)
{
    writeAbstract({{QStringLiteral("a new parser")}, {QStringLiteral("it is fast")}, {QStringLiteral("parsing")}});
    // The abstract as the last run left it is the wizard's own.
    MainForm->Modifyabstract1Click();
    for (int page = 0; page < 3; ++page)
        clickNext();
    EXPECT_TRUE(questions().empty());
    EXPECT_TRUE(editorText().contains(QStringLiteral("parsing")));
}

} // namespace
