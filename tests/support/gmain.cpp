// SPDX-License-Identifier: GPL-3.0-or-later
// The main of every test that needs the application object: windows, fonts, clipboard.
#include "platform/widgets/application.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    Application app(argc, argv);
    return RUN_ALL_TESTS();
}
