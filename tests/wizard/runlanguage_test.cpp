// SPDX-License-Identifier: GPL-3.0-or-later
// Each run of the rewritten abstract knows its language, and so does the text typed into it.
#include "wizardfixture.h"

#include "platform/rtf/runlanguage.h"
#include "wizard/article.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {

class RunLanguageTest : public WizardTest
{
protected:
    void writeAbstract(int primary, int secondary)
    {
        state.priLang = int16_t(primary);
        state.secLang = int16_t(secondary);
        state.bilingual = true;
        const aTemplate library = makeTemplate({makeQuestion("q", {}, {"..."}), makeQuestion("k", {}, {"..."})});
        state.priTemplate = library;
        state.secTemplate = library;
        state.priSentence[1] = "Afin de ";
        state.secSentence[1] = gbk("方法");
        state.qNo = 2;
        renderArticle(m_editor);
    }

    // The language of every run and of every line's own format, line by line.
    std::vector<std::vector<int>> languages() const
    {
        std::vector<std::vector<int>> lines;
        for (QTextBlock block = m_editor.document()->begin(); block.isValid(); block = block.next()) {
            std::vector<int> line{RunLanguage::of(block.charFormat())};
            for (auto it = block.begin(); !it.atEnd(); ++it)
                line.push_back(RunLanguage::of(it.fragment().charFormat()));
            lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(RunLanguageTest, TheRewriteGivesEachLineItsLanguage)
{
    // French and Japanese: character sets 0 and 134 that each cover more than one language.
    writeAbstract(French, Japanese);
    EXPECT_EQ(languages(), (std::vector<std::vector<int>>{{French, French},
                                                          {French},
                                                          {French, French},
                                                          {Japanese},
                                                          {Japanese, Japanese},
                                                          {Japanese},
                                                          {Japanese, Japanese}}));
}

TEST_F(RunLanguageTest, TypedTextTakesTheLanguageWhereItIsTyped)
{
    writeAbstract(French, Japanese);
    m_editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_editor));
    QTextCursor cursor(m_editor.document()->findBlockByNumber(0));
    cursor.movePosition(QTextCursor::EndOfBlock);
    m_editor.setTextCursor(cursor);
    QTest::keyClicks(&m_editor, QStringLiteral(" expliquer"));
    cursor = QTextCursor(m_editor.document()->findBlockByNumber(3)); // the empty line between the languages
    m_editor.setTextCursor(cursor);
    QTest::keyClicks(&m_editor, QStringLiteral("x"));
    const std::vector<std::vector<int>> lines = languages();
    EXPECT_EQ(lines[0], (std::vector<int>{French, French}));
    EXPECT_EQ(lines[3], (std::vector<int>{Japanese, Japanese}));
    EXPECT_TRUE(m_editor.document()->findBlockByNumber(0).text().endsWith(QStringLiteral("Afin de expliquer")));
}

TEST_F(RunLanguageTest, EachRewriteIsCounted)
{
    const int before = RunLanguage::rewrites(*m_editor.document());
    writeAbstract(French, Japanese);
    writeAbstract(French, Japanese);
    EXPECT_EQ(RunLanguage::rewrites(*m_editor.document()), before + 2);
}

TEST(RunLanguage, AFormatWithoutALanguageSaysSo)
{
    QTextCharFormat format;
    EXPECT_EQ(RunLanguage::of(format), -1);
    RunLanguage::set(format, 0);
    EXPECT_EQ(RunLanguage::of(format), 0);
}

} // namespace
