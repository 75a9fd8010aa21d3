// SPDX-License-Identifier: GPL-3.0-or-later
// Enter in the wizard always presses Next, whatever button the mouse clicked last: on a
// real X server a clicked push button takes the focus, and with it a dialog's Enter.
#include "app/mainform.h"
#include "commands/commandsfixture.h"
#include "data/state.h"
#include "wizard/generator.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

class EnterKey : public CommandsFixture
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "runs on an X server (run-on-x11.sh)";
        MainForm->New1Click();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Generator));
    }

    QPushButton *button(const char *name) { return Generator->findChild<QPushButton *>(QString::fromLatin1(name)); }

    /// Clicks `name` with the mouse, then presses Enter where the focus is.
    void clickThenEnter(const char *name)
    {
        QTest::mouseClick(button(name), Qt::LeftButton);
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key_Return);
    }
};

TEST_F(EnterKey, AfterSkipPressesNext)
{
    clickThenEnter("btSkip");
    EXPECT_EQ(state.qNo, 3) << "Skip, then Enter: Next";
    EXPECT_FALSE(state.skipped[2]) << "Enter read the page back instead of skipping it";
    EXPECT_FALSE(state.priSentence[2].empty());
    EXPECT_TRUE(button("btNext")->isDefault());
    for (const char *other : {"btBack", "btSkip", "btInsert"})
        EXPECT_FALSE(button(other)->isDefault()) << other;
}

TEST_F(EnterKey, AfterBackPressesNext)
{
    clickNext();
    clickNext();
    ASSERT_EQ(state.qNo, 3);
    clickThenEnter("btBack");
    EXPECT_EQ(state.qNo, 3) << "Back, then Enter: Next";
}

TEST_F(EnterKey, OnTheLastPagePressesDone)
{
    clickNext();
    clickNext();
    QTest::mouseClick(button("btBack"), Qt::LeftButton);
    clickNext();
    ASSERT_EQ(state.qNo, 3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(Generator->isVisible());
}

} // namespace
