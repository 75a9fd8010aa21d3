// SPDX-License-Identifier: GPL-3.0-or-later
// Linked choices: in two-language mode a pick in a choice list of one language picks the
// same alternative in the parallel list of the other, unless the Edit menu's option is
// off or the two lists are not parallel.
#include "app/mainform.h"
#include "commands/commandsfixture.h"
#include "data/languagetable.h"
#include "data/state.h"
#include "platform/core/settingsstore.h"
#include "wizard/answerform.h"
#include "wizard/generator.h"
#include "wizard/linkedchoices.h"

#include <QAction>
#include <QComboBox>

namespace {

/// The choice lists of the wizard's page, in reading order.
std::vector<QComboBox *> pageLists()
{
    const AnswerForm &form = Generator->answerForm();
    std::vector<QComboBox *> lists;
    for (int i = 1; i <= form.activeCount; ++i)
        if (form.actives[i].kind == anActive::List)
            lists.push_back(form.comboPool[form.actives[i].index]);
    return lists;
}

struct LinkCase
{
    const char *name;
    bool optionOn;
    const char *englishPattern; ///< the English library's first pattern of question 1
    int pickedList;             ///< 0: the Chinese list, 1: the English one
    int expectedOther;          ///< the other list's alternative after the pick
};

class LinkedChoices : public CommandsFixture, public testing::WithParamInterface<LinkCase>
{
protected:
    // The option as a first run has it, on; the other window tests start with it off.
    void SetUp() override
    {
        CommandsFixture::SetUp();
        MainForm->findChild<QAction *>(QStringLiteral("linkedChoicesAction"))->setChecked(true);
    }

    void TearDown() override
    {
        setLinkedChoicesEnabled(true);
        CommandsFixture::TearDown();
    }
};

TEST_P(LinkedChoices, PickTheSameAlternativeInTheOtherLanguage)
{
    const LinkCase &c = GetParam();
    writeLibrary(QStringLiteral("set"), "english", ANSI_CHARSET,
                 {"Test-EN", "Question 1 What is the subject?", c.englishPattern, "Question 2 What was found?",
                  "Choice 1 We found that ... .", "Question 3 Key words", "Choice 1 ..."});
    QAction *option = MainForm->findChild<QAction *>(QStringLiteral("linkedChoicesAction"));
    ASSERT_TRUE(option->isChecked());
    if (!c.optionOn)
        option->trigger();
    EXPECT_EQ(settingsStore().value(QStringLiteral("wizard/linkedChoices"), true).toBool(), c.optionOn);

    chooseLanguages(Chinese, English);
    MainForm->New1Click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Generator));
    const std::vector<QComboBox *> lists = pageLists();
    ASSERT_EQ(lists.size(), 2u);
    pickWithMouse(lists[size_t(c.pickedList)], 1);
    EXPECT_EQ(lists[size_t(c.pickedList)]->currentIndex(), 1);
    EXPECT_EQ(lists[size_t(1 - c.pickedList)]->currentIndex(), c.expectedOther);

    // The sentences say what the lists show.
    clickNext();
    EXPECT_EQ(state.records[1].combos[1], c.pickedList == 0 ? 1 : c.expectedOther);
    EXPECT_EQ(state.records[1].combos[2], c.pickedList == 1 ? 1 : c.expectedOther);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkedChoices,
    testing::Values(LinkCase{"ChineseToEnglish", true, "Choice 1 This paper ( describes / presents ) ... .", 0, 1},
                    LinkCase{"EnglishToChinese", true, "Choice 1 This paper ( describes / presents ) ... .", 1, 1},
                    LinkCase{"OptionOff", false, "Choice 1 This paper ( describes / presents ) ... .", 0, 0},
                    LinkCase{"ListsDiffer", true, "Choice 1 This paper ( describes / presents / reports ) ... .", 0,
                             0}),
    [](const testing::TestParamInfo<LinkCase> &info) { return std::string(info.param.name); });

// One language has no other to follow it; the option is remembered for the next run.
TEST_F(LinkedChoices, TheOptionIsRememberedAndOneLanguageHasNothingToLink)
{
    QAction *option = MainForm->findChild<QAction *>(QStringLiteral("linkedChoicesAction"));
    option->trigger();
    EXPECT_FALSE(linkedChoicesEnabled());
    option->trigger();
    EXPECT_TRUE(linkedChoicesEnabled());

    chooseLanguages(English);
    MainForm->New1Click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Generator));
    const std::vector<QComboBox *> lists = pageLists();
    ASSERT_EQ(lists.size(), 1u);
    pickWithMouse(lists[0], 1);
    EXPECT_EQ(lists[0]->currentIndex(), 1);
}

} // namespace
