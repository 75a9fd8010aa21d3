// SPDX-License-Identifier: GPL-3.0-or-later
// A Chinese and English abstract written through the wizard, a number changed in the
// English sentence: the check panel names both places and selects them in turn. A set's
// reporting guideline picked in the panel lists the items the answers leave out.
#include "commands/commandsfixture.h"

#include "app/checkpanel.h"
#include "app/mainform.h"
#include "platform/widgets/richlineeditor.h"

#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

namespace {

class ParallelCheck : public CommandsFixture
{
protected:
    QListWidgetItem *findingItem(const QString &text) const
    {
        QListWidget *list = MainForm->checkPanel()->list();
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().contains(text))
                return list->item(i);
        return nullptr;
    }

    void click(QListWidgetItem *item) const
    {
        QListWidget *list = MainForm->checkPanel()->list();
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
};

TEST_F(ParallelCheck, AChangedNumberIsSelectedInBothLanguagesInTurn)
{
    chooseLanguages(Language::Chinese, Language::English);
    QTest::mouseClick(MainForm->findChild<QToolButton *>(QStringLiteral("checkButton")), Qt::LeftButton);
    CheckPanel *panel = MainForm->checkPanel();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
    writeAbstract({{QString::fromUtf8("纳入120例患者的试验"), QStringLiteral("a trial of 120 patients")},
                   {QString::fromUtf8("有效率为83.5%"), QStringLiteral("the response rate was 83.6%")},
                   {QString::fromUtf8("试验；患者；疗效"), QStringLiteral("trial; patients; response")}});
    ASSERT_TRUE(QTest::qWaitFor([panel] { return !panel->checkPending(); }));

    EXPECT_EQ(findingItem(QStringLiteral("120")), nullptr) << "the sample sizes agree";
    QListWidgetItem *item = findingItem(QString::fromUtf8("parallel: 83.5% in 中文 but 83.6% in English (question 2)"));
    ASSERT_NE(item, nullptr);
    RichLineEditor *editor = MainForm->editor();
    click(item);
    EXPECT_EQ(editor->textCursor().selectedText(), QStringLiteral("83.5%"));
    EXPECT_EQ(editor->textCursor().block().text().left(8), QString::fromUtf8("    本文描述"));
    click(item);
    EXPECT_EQ(editor->textCursor().selectedText(), QStringLiteral("83.6%"));
    EXPECT_TRUE(editor->textCursor().block().text().startsWith(QStringLiteral("    This paper")));
    click(item);
    EXPECT_EQ(editor->textCursor().selectedText(), QStringLiteral("83.5%"));
    EXPECT_TRUE(panel->report().findings.size() > 0);
    EXPECT_FALSE(panel->canTidy()) << "a difference between the languages is never tidied";
}

TEST_F(ParallelCheck, APickedGuidelineListsTheItemsNotReported)
{
    writeFile(QStringLiteral("set/test.guideline"), "guideline Test Guideline\nyear 2024\n"
                                                    "item 1 | subject | the subject | 1:2\n"
                                                    "item 2 | finding | what was found | 2\n");
    CheckPanel *panel = MainForm->checkPanel();
    writeAbstract({{QStringLiteral("a parser")}, {QStringLiteral("it works")}, {QStringLiteral("a; b; c")}});
    ASSERT_TRUE(QTest::qWaitFor([panel] { return !panel->checkPending(); }));
    EXPECT_EQ(findingItem(QStringLiteral("guideline")), nullptr) << "none applies of itself";

    auto *box = panel->findChild<QComboBox *>(QStringLiteral("guidelineBox"));
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->count(), 2);
    box->setCurrentIndex(1);
    emit box->activated(1);
    EXPECT_NE(findingItem(QStringLiteral("English \u00B7 guideline: Test Guideline, item 1, subject: the subject: "
                                         "not reported")),
              nullptr);
    EXPECT_EQ(findingItem(QStringLiteral("item 2")), nullptr) << "question 2 reports it";
}

} // namespace
