// SPDX-License-Identifier: GPL-3.0-or-later
// The abstract written into the main editor: its lines, character sets and undo step.
#include "wizardfixture.h"

#include "wizard/article.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {

aTemplate questions(int count)
{
    return makeTemplate(std::vector<aQuestion>(size_t(count), makeQuestion("q", {}, {"..."})));
}

struct ArticleCase
{
    const char *what;
    bool bilingual;
    int qNo;
    int secCount;
    std::vector<std::string> expected;
};

class ArticleTest : public WizardTest, public ::testing::WithParamInterface<ArticleCase>
{
protected:
    void fillState(const ArticleCase &c)
    {
        state.priLang = English;
        state.secLang = Chinese;
        state.bilingual = c.bilingual;
        state.priTemplate = questions(4);
        state.secTemplate = questions(c.secCount);
        for (int i = 1; i <= 4; ++i) {
            state.priSentence[i] = "P" + std::to_string(i) + ".";
            state.secSentence[i] = gbk("句") + std::to_string(i);
        }
        state.priKeywords = "pk";
        state.secKeywords = gbk("关键");
        state.qNo = int16_t(c.qNo);
    }

    int lineCharset(int line)
    {
        const QTextBlock block = m_editor.document()->findBlockByNumber(line);
        return RunFormat::charsetOf(block.begin().atEnd() ? block.charFormat() : block.begin().fragment().charFormat());
    }
};

const std::string ChineseKeys = gbk("关键词：") + gbk("关键");

TEST_P(ArticleTest, LineTable)
{
    const ArticleCase &c = GetParam();
    fillState(c);
    renderArticle(m_editor);
    EXPECT_EQ(editorLines(), c.expected) << c.what;
    for (int i = 0; i < m_editor.lineCount(); ++i) {
        const bool secondary = c.bilingual && i >= (c.qNo == 4 ? 3 : 1);
        EXPECT_EQ(lineCharset(i), secondary ? 134 : 0) << c.what << " line " << i;
    }
    const QTextCharFormat format = m_editor.document()->firstBlock().begin().fragment().charFormat();
    EXPECT_EQ(format.fontPointSize(), 11);
    EXPECT_EQ(format.fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
    EXPECT_EQ(format.foreground().color(), QColor(Qt::black));
    EXPECT_EQ(format.fontWeight(), QFont::Normal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArticleTest,
    ::testing::Values(
        ArticleCase{"one language, question 2", false, 2, 4, {"    P1. P2."}},
        ArticleCase{"one language, last question", false, 4, 4, {"    P1. P2. P3.", "", "    Key words: pk"}},
        ArticleCase{
            "two languages, question 2", true, 2, 4, {"    P1. P2.", "", "    " + gbk("句") + "1" + gbk("句") + "2"}},
        ArticleCase{
            "two languages, last question",
            true,
            4,
            4,
            {"    P1. P2. P3.", "", "    Key words: pk", "", "    " + gbk("句1句2句3"), "", "    " + ChineseKeys}},
        ArticleCase{"secondary library shorter",
                    true,
                    4,
                    2,
                    {"    P1. P2. P3.", "", "    Key words: pk", "", "    " + gbk("句1"), "", "    " + ChineseKeys}},
        ArticleCase{
            "secondary library longer",
            true,
            4,
            6,
            {"    P1. P2. P3.", "", "    Key words: pk", "", "    " + gbk("句1句2句3句4"), "", "    " + ChineseKeys}}));

TEST_F(WizardTest, InsertionsStandAheadOfTheirSentencesAndTheLastIsNeverShown)
{
    state.priTemplate = questions(3);
    state.priSentence[1] = "One.";
    state.priSentence[2] = "";
    state.priInsert[1] = "Ahead";
    state.priInsert[3] = "Never";
    state.priKeywords = "k";
    state.qNo = 3;
    renderArticle(m_editor);
    EXPECT_EQ(editorLines(), (std::vector<std::string>{"    Ahead One.", "", "    Key words: k"}));
}

TEST_F(WizardTest, RewriteIsOneUndoStep)
{
    state.priTemplate = questions(3);
    state.qNo = 1;
    state.priSentence[1] = "First.";
    renderArticle(m_editor);
    m_editor.addLine("typed by the user");
    const QString before = m_editor.toPlainText();

    state.qNo = 3;
    state.priSentence[2] = "Second.";
    renderArticle(m_editor);
    ASSERT_NE(m_editor.toPlainText(), before);
    m_editor.undo();
    EXPECT_EQ(m_editor.toPlainText(), before);
}

TEST_F(WizardTest, TypingAfterTheLastRewriteIsAnUndoStepOfItsOwn)
{
    state.bilingual = true;
    state.secLang = German;
    state.priTemplate = questions(2);
    state.secTemplate = questions(2);
    showWizard();
    typeInto(pageBlanks()[0], QStringLiteral("first"));
    click("btNext");
    const QString afterNext = m_editor.toPlainText();
    typeInto(pageBlanks()[0], QStringLiteral("keys"));
    click("btNext"); // Done: the key-words lines are written
    const QString afterDone = m_editor.toPlainText();
    ASSERT_TRUE(afterDone.endsWith(QString::fromUtf8("Schlüsselwörter:")));

    // Typing at the very end, in the format of the text before it.
    m_editor.moveCursor(QTextCursor::End);
    QTest::keyClicks(&m_editor, QStringLiteral("more"));
    ASSERT_EQ(m_editor.toPlainText(), afterDone + QStringLiteral("more"));
    QTest::keyClick(&m_editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_editor.toPlainText(), afterDone);
    QTest::keyClick(&m_editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_editor.toPlainText(), afterNext);
}

TEST_F(WizardTest, StringsToTextJoinsLinesDirectly)
{
    RichLineEditor editor;
    editor.setCharset(GB2312_CHARSET);
    editor.addLine(gbk("第一行"));
    editor.addLine("two");
    editor.addLine("");
    editor.addLine(gbk("三"));
    EXPECT_EQ(stringsToText(editor, GB2312_CHARSET), gbk("第一行two三"));
    EXPECT_EQ(stringsToText(RichLineEditor(), ANSI_CHARSET), "");
}

} // namespace
