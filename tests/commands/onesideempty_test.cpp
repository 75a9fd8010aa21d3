// SPDX-License-Identifier: GPL-3.0-or-later
// A blank filled in one language and empty in the other is a finding of the check panel;
// a click on it opens its question in the wizard when that is on the screen, else selects
// the sentence that lacks the text.
#include "app/checkpanel.h"
#include "app/mainform.h"
#include "commands/commandsfixture.h"
#include "data/languagetable.h"
#include "data/state.h"
#include "platform/widgets/richlineeditor.h"
#include "wizard/generator.h"

#include <QListWidget>

namespace {

const QString OneSideEmpty = QString::fromUtf8("英文第1空未填(English blank 1 is empty)");

class OneSideEmptyTest : public CommandsFixture
{
protected:
    /// The item of the panel that shows `text`, or nullptr.
    static QListWidgetItem *findingItem(const QString &text)
    {
        QListWidget *list = MainForm->checkPanel()->list();
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().contains(text))
                return list->item(i);
        return nullptr;
    }

    static void click(QListWidgetItem *item)
    {
        QListWidget *list = MainForm->checkPanel()->list();
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
};

TEST_F(OneSideEmptyTest, IsAFindingThatOpensItsQuestionOrSelectsItsSentence)
{
    MainForm->checkPanel()->showPanel();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm->checkPanel()));
    chooseLanguages(Chinese, English);
    MainForm->New1Click();
    answerPage({QString::fromUtf8("一种分析器")}); // the English blank stays empty
    clickNext();
    ASSERT_EQ(state.qNo, 2);
    MainForm->checkPanel()->recheck();

    QListWidgetItem *item = findingItem(OneSideEmpty);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->text().startsWith(QStringLiteral("English \u00B7 blank: question 1"))) << item->text().toStdString();
    // The Chinese side is filled, so nothing is said of it.
    EXPECT_EQ(findingItem(QString::fromUtf8("中文第1空")), nullptr);

    click(item);
    EXPECT_EQ(state.qNo, 1);
    EXPECT_TRUE(Generator->isVisible());

    Generator->close();
    item = findingItem(OneSideEmpty);
    ASSERT_NE(item, nullptr);
    click(item);
    EXPECT_EQ(MainForm->editor()->textCursor().selectedText(), QStringLiteral("This paper describes."));
}

TEST_F(OneSideEmptyTest, IsNoFindingWhenBothSidesAreFilledOrBothEmpty)
{
    chooseLanguages(Chinese, English);
    MainForm->New1Click();
    answerPage({QString::fromUtf8("一种分析器"), QStringLiteral("a parser")});
    clickNext();
    clickNext(); // question 2 left empty in both languages
    MainForm->checkPanel()->recheck();
    EXPECT_EQ(findingItem(QString::fromUtf8("空未填")), nullptr);
    EXPECT_NE(findingItem(QStringLiteral("question 2 \"What was found?\": blank 1 left empty")), nullptr);
}

} // namespace
