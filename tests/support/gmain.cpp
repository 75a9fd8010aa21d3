// SPDX-License-Identifier: GPL-3.0-or-later
// The main of every test that needs the application object: windows, fonts, clipboard.
#include "platform/widgets/application.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    // What a test remembers (the settings store, personal words) stays out of the user's
    // folders, and out of those of the test programs that run beside it.
    QStandardPaths::setTestModeEnabled(true);
    Application app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("abstractix-test-%1").arg(QCoreApplication::applicationPid()));
    return RUN_ALL_TESTS();
}
