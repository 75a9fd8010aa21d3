// SPDX-License-Identifier: GPL-3.0-or-later
// The default error box: an exception that escapes a handler is shown, and the program
// goes on.
#include "platform/widgets/application.h"
#include "platform/widgets/scripteddialogs.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define LEAK_CHECKED 1
#endif
#ifdef LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace {

/// Clicks a button whose slot throws. Qt's event delivery is built without exception
/// support, so the unwinding skips the destructors of its event copies; what they leave
/// behind is not the program's leak.
void clickFailing(QWidget *button)
{
#ifdef LEAK_CHECKED
    __lsan::ScopedDisabler unwindingLeaks;
#endif
    QTest::mouseClick(button, Qt::LeftButton);
}

struct ErrorCase
{
    const char *name;
    std::function<void()> raise;
    QString message;
};

class ErrorBox : public testing::TestWithParam<ErrorCase>
{
};

TEST_P(ErrorBox, ShowsAnExceptionFromAClickedSlotTitledWithTheProgramAndGoesOn)
{
    ScriptedDialogs dialogs;
    QWidget window;
    auto *failing = new QPushButton(QStringLiteral("fail"), &window);
    auto *working = new QPushButton(QStringLiteral("work"), &window);
    working->move(0, 40);
    int worked = 0;
    QObject::connect(failing, &QPushButton::clicked, GetParam().raise);
    QObject::connect(working, &QPushButton::clicked, [&worked] { ++worked; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    clickFailing(failing);

    const auto errors = dialogs.callsOf(ScriptedDialogs::Call::Kind::Critical);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].title, QString::fromUtf8("撰灵 - Abstractix"));
    EXPECT_EQ(errors[0].text, GetParam().message);

    QTest::mouseClick(working, Qt::LeftButton);
    clickFailing(failing);
    EXPECT_EQ(worked, 1);
    EXPECT_EQ(dialogs.callsOf(ScriptedDialogs::Call::Kind::Critical).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Exceptions, ErrorBox,
                         testing::Values(ErrorCase{"StandardException",
                                                   [] {
                                                       throw std::runtime_error("'12x' is not a valid integer value");
                                                   },
                                                   QStringLiteral("'12x' is not a valid integer value")},
                                         ErrorCase{"Utf8Message", [] { throw std::runtime_error("无法写入文件"); },
                                                   QString::fromUtf8("无法写入文件")},
                                         ErrorCase{"AnythingElse", [] { throw 42; }, QStringLiteral("Unknown error")}),
                         [](const testing::TestParamInfo<ErrorCase> &info) { return std::string(info.param.name); });

TEST(ApplicationTitle, IsTheProgramsNameInBothScripts)
{
    EXPECT_EQ(applicationTitle(), QString::fromUtf8("撰灵 - Abstractix"));
}

} // namespace

TEST(QtTranslations, QtsOwnTextsFollowTheChineseInterface)
{
    // A button that Qt words itself, as in its file dialogs and the exit question.
    Application::installQtTranslations();
    QMessageBox box;
    EXPECT_EQ(box.addButton(QMessageBox::Cancel)->text(), QString::fromUtf8("\u53D6\u6D88"));
}
