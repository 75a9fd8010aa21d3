// SPDX-License-Identifier: GPL-3.0-or-later
// The main of every test that needs the application object: windows, fonts, clipboard.
#include "platform/core/settingsstore.h"
#include "platform/widgets/application.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {
/// Every test starts with the defaults: nothing that an earlier test or run remembered.
class ForgetSettings : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo &) override { settingsStore().clear(); }
};
} // namespace

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    // What a test remembers (the settings store, personal words) stays out of the user's folders.
    QStandardPaths::setTestModeEnabled(true);
    Application app(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ForgetSettings);
    return RUN_ALL_TESTS();
}
