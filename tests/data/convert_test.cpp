// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/convert.h"

#include <gtest/gtest.h>

namespace {

struct IntCase
{
    std::string_view text;
    int32_t value;
};

TEST(Convert, ValidIntegers)
{
    const IntCase cases[] = {
        {"0", 0},
        {"7", 7},
        {"-1", -1},
        {"+5", 5},
        {"007", 7},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const IntCase &c : cases)
        EXPECT_EQ(strToInt(c.text), c.value) << c.text;
}

TEST(Convert, InvalidIntegersRaiseWithTheirText)
{
    for (std::string_view text : {"", " ", "+", "-", "+-1", "-+1", "1.5", "1 ", " 1", "12a", "a12", "0x10",
                                  "2147483648", "-2147483649", "99999999999999999999"}) {
        try {
            strToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const ConversionError &e) {
            EXPECT_EQ(e.text(), text);
            EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

} // namespace
