// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/state.h"

#include <gtest/gtest.h>

namespace {

/// A state in which every answer, insertion and everything around them holds something.
WorkingState filledState()
{
    WorkingState s;
    s.priTemplate.name = "P";
    s.priTemplate.count = 3;
    s.secTemplate.count = 2;
    s.qNo = 5;
    s.priKeywords = "k";
    s.secKeywords = "l";
    for (int n = 1; n <= MaxQuestions; ++n) {
        aRecord &r = s.records[n];
        r.choice = n;
        for (int b = 1; b <= MaxBlanks; ++b)
            r.blanks[b] = "blank";
        for (int c = 1; c <= MaxCombos; ++c)
            r.combos[c] = c;
        s.priInsert[n] = "pri";
        s.secInsert[n] = "sec";
        s.priSentence[n] = "sentence";
        s.secSentence[n] = "phrase";
    }
    return s;
}

TEST(State, StartsEmpty)
{
    const WorkingState s;
    EXPECT_EQ(s.priTemplate, aTemplate{});
    EXPECT_EQ(s.priTemplate.count, 0);
    EXPECT_EQ(s.qNo, 0);
    EXPECT_FALSE(s.bilingual);
    EXPECT_FALSE(s.saved);
    EXPECT_EQ(s.setCount, 0);
    EXPECT_EQ(s.records[1], aRecord{});
}

TEST(State, InitRecordClearsAnswersAndInsertionsOnly)
{
    WorkingState s = filledState();
    const WorkingState before = s;
    initRecord(s);
    for (int n = 1; n <= MaxQuestions; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(s.records[n].choice, 0);
        for (int b = 1; b <= MaxBlanks; ++b)
            EXPECT_EQ(s.records[n].blanks[b], "");
        for (int c = 1; c <= MaxCombos; ++c)
            EXPECT_EQ(s.records[n].combos[c], 0);
        EXPECT_EQ(s.priInsert[n], "");
        EXPECT_EQ(s.secInsert[n], "");
        EXPECT_EQ(s.priSentence[n], before.priSentence[n]);
        EXPECT_EQ(s.secSentence[n], before.secSentence[n]);
    }
    EXPECT_EQ(s.priTemplate, before.priTemplate);
    EXPECT_EQ(s.secTemplate, before.secTemplate);
    EXPECT_EQ(s.priKeywords, "k");
    EXPECT_EQ(s.secKeywords, "l");
    EXPECT_EQ(s.qNo, 5);
}

TEST(State, InitRecordDefaultsToTheGlobalState)
{
    state = filledState();
    initRecord();
    EXPECT_EQ(state.records[16], aRecord{});
    EXPECT_EQ(state.priInsert[16], "");
    EXPECT_EQ(state.qNo, 5);
    state = {};
}

TEST(Slots, AreOneBased)
{
    Slots<int, 3> slots;
    slots[1] = 10;
    slots[3] = 30;
    EXPECT_EQ(*slots.begin(), 10);
    EXPECT_EQ(*(slots.end() - 1), 30);
    EXPECT_FALSE(slots.contains(0));
    EXPECT_TRUE(slots.contains(1));
    EXPECT_TRUE(slots.contains(3));
    EXPECT_FALSE(slots.contains(4));
}

} // namespace
