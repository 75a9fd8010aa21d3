// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/setlist.h"

#include "data/state.h"

#include <gtest/gtest.h>

namespace {

using Sets = std::vector<TemplateSet>;

struct SetListCase
{
    const char *name;
    std::string bytes;
    Sets sets;
};

const SetListCase Cases[] = {
    {"four lines", "en\r\n\xD3\xA2\xCE\xC4\r\nbio\r\nBiology\r\n", {{"en", "\xD3\xA2\xCE\xC4"}, {"bio", "Biology"}}},
    {"four lines, last without end", "a\r\nA\r\nb\r\nB", {{"a", "A"}, {"b", "B"}}},
    {"three lines", "a\r\nA\r\nb\r\n", {{"a", "A"}, {"b", ""}}},
    {"trailing empty line", "a\r\nA\r\n\r\n", {{"a", "A"}, {"", ""}}},
    {"LF-only line ends", "a\nA\nb\nB\n", {{"a\nA\nb\nB\n", ""}}},
    {"0x1A ends the list",
     "a\r\nA\r\n\x1A"
     "b\r\nB\r\n",
     {{"a", "A"}}},
    {"0x1A inside an entry",
     "a\r\nA\x1A"
     "B\r\nb\r\nB\r\n",
     {{"a", "A"}}},
    {"empty", "", {}},
    {"lines taken as they stand", "  sp ace \r\n\t x\r\n", {{"  sp ace ", "\t x"}}},
};

TEST(SetList, ReadsPairsOfLines)
{
    for (const SetListCase &c : Cases)
        EXPECT_EQ(readSetList(c.bytes), c.sets) << c.name;
}

TEST(SetList, KeepsAtMost256Entries)
{
    std::string bytes;
    for (int i = 0; i < 300; ++i)
        bytes += "dir" + std::to_string(i) + "\r\nname" + std::to_string(i) + "\r\n";
    const Sets sets = readSetList(bytes);
    ASSERT_EQ(sets.size(), size_t(MaxTemplateSets));
    EXPECT_EQ(sets.front(), (TemplateSet{"dir0", "name0"}));
    EXPECT_EQ(sets.back(), (TemplateSet{"dir255", "name255"}));
}

} // namespace
