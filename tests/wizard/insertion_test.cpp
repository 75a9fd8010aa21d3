// SPDX-License-Identifier: GPL-3.0-or-later
// The insertion editor: opening it for a question, storing with Enter or "确定(OK)".
#include "wizardfixture.h"

#include <QClipboard>
#include <QLabel>

namespace {

class InsertionTest : public WizardTest
{
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        std::vector<aQuestion> questions;
        for (int n = 1; n <= 5; ++n)
            questions.push_back(makeQuestion("q", {}, {"S" + std::to_string(n) + "."}));
        state.priTemplate = makeTemplate(questions);
        state.secTemplate = state.priTemplate;
    }

    RichLineEditor *editor(const char *name)
    {
        return insertion().findChild<RichLineEditor *>(QString::fromLatin1(name));
    }
    QWidget *widget(const char *name) { return insertion().findChild<QWidget *>(QString::fromLatin1(name)); }

    void openEditor()
    {
        click("btInsert");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&insertion()));
    }

    void pressOk()
    {
        QTest::mouseClick(insertion().findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    }
};

TEST_F(InsertionTest, WindowLayout)
{
    showWizard();
    openEditor();
    EXPECT_EQ(insertion().windowTitle(), QString::fromUtf8("临时插入编辑器"));
    EXPECT_EQ(insertion().size(), QSize(329, 318));
    EXPECT_TRUE(insertion().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    auto *ok = insertion().findChild<QPushButton *>(QStringLiteral("Button1"));
    EXPECT_EQ(ok->text(), QString::fromUtf8("确定(OK)"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(widget("pEditor")->geometry(), QRect(0, 64, 329, 103));
    EXPECT_EQ(widget("sEditor")->geometry(), QRect(0, 192, 329, 126));
    EXPECT_EQ(editor("pEditor")->palette().color(QPalette::Base), QColor(255, 255, 230));
    EXPECT_EQ(insertion().findChild<QLabel *>(QStringLiteral("lbSec"))->text(),
              QString::fromUtf8("(次要语种/Secondary Langauge)"));
}

TEST_F(InsertionTest, EnterStoresTheTextForTheCurrentQuestionAndCloses)
{
    showWizard();
    openEditor();
    QTest::keyClicks(editor("pEditor"), QStringLiteral("Ahead"));
    QTest::keyClick(editor("pEditor"), Qt::Key_Return);
    EXPECT_EQ(state.priInsert[1], "Ahead");
    EXPECT_FALSE(insertion().isVisible());
    click("btNext");
    EXPECT_EQ(editorLines(), std::vector<std::string>{"    Ahead S1."});
}

TEST_F(InsertionTest, OneLanguageDisablesTheSecondaryEditorAndKeepsItsText)
{
    state.secInsert[1] = "kept";
    showWizard();
    openEditor();
    EXPECT_FALSE(widget("lbSec")->isEnabled());
    EXPECT_FALSE(widget("sEditor")->isEnabled());
    EXPECT_TRUE(widget("pEditor")->isEnabled());
    pressOk();
    EXPECT_EQ(state.secInsert[1], "kept");
    EXPECT_EQ(state.priInsert[1], "");
}

TEST_F(InsertionTest, TwoLanguagesLoadBothEditorsInTheirLanguages)
{
    state.bilingual = true;
    state.secLang = Chinese;
    state.priInsert[1] = "Before";
    state.secInsert[1] = gbk("之前");
    showWizard();
    openEditor();
    EXPECT_TRUE(widget("sEditor")->isEnabled());
    ASSERT_EQ(editor("pEditor")->lineCount(), 1);
    EXPECT_EQ(editor("pEditor")->lineBytes(0), "Before");
    EXPECT_EQ(editor("sEditor")->lineBytes(0), gbk("之前"));
    EXPECT_EQ(editor("pEditor")->attributes().pointSize, 10);
    EXPECT_EQ(editor("sEditor")->attributes().pointSize, 11);
    EXPECT_EQ(editor("sEditor")->attributes().charset, 134);

    editor("sEditor")->moveCursor(QTextCursor::End);
    typeInto(editor("sEditor"), QString::fromUtf8("再"));
    QTest::keyClick(editor("sEditor"), Qt::Key_Enter);
    EXPECT_EQ(state.secInsert[1], gbk("之前再"));
    EXPECT_EQ(state.priInsert[1], "Before");
}

TEST_F(InsertionTest, QuestionNumberIsReadWhenOkIsPressed)
{
    showWizard();
    click("btNext");
    click("btNext");
    ASSERT_EQ(state.qNo, 3);
    openEditor();
    QTest::keyClicks(editor("pEditor"), QStringLiteral("late"));
    click("btNext");
    pressOk();
    EXPECT_EQ(state.priInsert[4], "late");
    EXPECT_EQ(state.priInsert[3], "");
}

TEST_F(InsertionTest, PastedLineBreaksAreJoinedWithoutSpace)
{
    showWizard();
    openEditor();
    QApplication::clipboard()->setText(QStringLiteral("one\ntwo\nthree"));
    QTest::keyClick(editor("pEditor"), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(editor("pEditor")->lineCount(), 3);
    pressOk();
    EXPECT_EQ(state.priInsert[1], "onetwothree");
}

TEST_F(InsertionTest, ReopeningDiscardsUnstoredEditsAndTitleBarCloseStoresNothing)
{
    state.priInsert[1] = "stored";
    showWizard();
    openEditor();
    QTest::keyClicks(editor("pEditor"), QStringLiteral(" edit"));
    insertion().close();
    EXPECT_EQ(state.priInsert[1], "stored");
    openEditor();
    EXPECT_EQ(editor("pEditor")->toPlainText(), QStringLiteral("stored"));
}

TEST_F(InsertionTest, EmptyEditorTakesTheInsertionOut)
{
    state.priInsert[1] = "gone";
    showWizard();
    openEditor();
    editor("pEditor")->selectAll();
    QTest::keyClick(editor("pEditor"), Qt::Key_Delete);
    pressOk();
    EXPECT_EQ(state.priInsert[1], "");
}

TEST_F(InsertionTest, EditorMarksCharactersItsLanguageCannotHold)
{
    showWizard();
    openEditor();
    RichLineEditor *primary = editor("pEditor");
    typeInto(primary, QString::fromUtf8("x中"));
    EXPECT_EQ(primary->property("unencodable").toString(), QString::fromUtf8("中"));
    EXPECT_TRUE(primary->toolTip().contains(QString::fromUtf8("中")));
    QTest::keyClick(primary, Qt::Key_Backspace);
    EXPECT_TRUE(primary->toolTip().isEmpty());
}

} // namespace
