// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/library.h"

#include <gtest/gtest.h>

TEST(Scramble, RoundTripsEveryStorableByte)
{
    for (int p = 32; p < 256; ++p)
        EXPECT_EQ(descrambleByte(scrambleByte(uint8_t(p))), p);
}
