// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's lists change by the mouse wheel only while they have the keyboard
// focus: a wheel turned on the way past them changes no template set or language.
#include "app/mainform.h"
#include "support/wheel.h"
#include "ui/windowsfixture.h"

#include <QComboBox>
#include <QTest>

namespace {

class ListWheel : public WindowsFixture, public testing::WithParamInterface<const char *>
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        writeFile(QStringLiteral("list.lst"), "sci\r\nScience\r\nmed\r\nMedicine\r\n");
        createWindows();
        showMainWindow();
        MainForm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
    }
};

TEST_P(ListWheel, WheelWithoutFocusChangesNothingAndWithFocusPicks)
{
    auto *list = controlOf<QComboBox>(MainForm, GetParam());
    list->setEnabled(true); // the secondary list is enabled in two-language mode only
    list->setCurrentIndex(0);
    controlOf<QWidget>(MainForm, "Editor")->setFocus();

    turnWheelDown(list);
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_FALSE(list->hasFocus());

    list->setFocus();
    turnWheelDown(list);
    EXPECT_EQ(list->currentIndex(), 1);
}

INSTANTIATE_TEST_SUITE_P(Lists, ListWheel, testing::Values("cbTemplate", "cbLanguage", "cbPrimary", "cbSecondary"));

} // namespace
