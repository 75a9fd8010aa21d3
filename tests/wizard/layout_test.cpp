// SPDX-License-Identifier: GPL-3.0-or-later
// The answer form: where labels, blanks and lists go, and what they hold.
#include "wizardfixture.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace {

class LayoutTest : public WizardTest
{
protected:
    QRect geometryOf(int active)
    {
        const anActive &entry = form().actives[active];
        switch (entry.kind) {
        case anActive::Blank:
            return form().blankPool[entry.index]->geometry();
        case anActive::Label:
            return form().labelPool[entry.index]->geometry();
        default:
            return form().comboPool[entry.index]->geometry();
        }
    }

    /// Starts an empty layout on question 1 with the cursor at `x`.
    void startAt(int x)
    {
        state.priTemplate = makeTemplate({makeQuestion("q", {}, {""}), makeQuestion("k", {}, {""})});
        showWizard();
        form().clearActives();
        form().curX = x;
    }
};

struct ThreeBlanks
{
    int language;
    const char *pattern;
};

class ThreeBlanksTest : public LayoutTest, public ::testing::WithParamInterface<ThreeBlanks>
{
};

TEST_P(ThreeBlanksTest, WrapThirdBlankAndStartTheNextPatternBelow)
{
    const ThreeBlanks &c = GetParam();
    showPattern(c.language, c.pattern, c.language, c.pattern);

    ASSERT_EQ(form().activeCount, 6);
    EXPECT_EQ(form().priActiveCount, 3);
    const std::vector<QPoint> expected = {{40, 0}, {208, 0}, {0, 25}, {40, 75}, {208, 75}, {0, 100}};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(form().actives[i].kind, anActive::Blank);
        EXPECT_EQ(geometryOf(i), QRect(expected[size_t(i - 1)], QSize(160, 22))) << "blank " << i;
        EXPECT_TRUE(form().blankPool[i]->isVisible());
    }
    EXPECT_EQ(form().curX, 40);
    EXPECT_EQ(form().curY, 150);
}

INSTANTIATE_TEST_SUITE_P(Languages, ThreeBlanksTest,
                         ::testing::Values(ThreeBlanks{English, "... ... ..."},
                                           ThreeBlanks{Chinese, "\xA1\xAD\xA1\xAD\xA1\xAD"}));

TEST_F(LayoutTest, LabelIsItsTextPlusEightAndPushesTheNextControl)
{
    showPattern(English, "Ab ...");
    const int text = form().textWidth(ANSI_CHARSET, "Ab");
    ASSERT_EQ(form().activeCount, 2);
    EXPECT_EQ(geometryOf(1), QRect(40, 0, text + 8, 22));
    EXPECT_EQ(geometryOf(2).topLeft(), QPoint(40 + text + 8, 0));
    EXPECT_EQ(form().maxWidth, 413);
}

TEST_F(LayoutTest, TwentyPixelLabelIsTwentyEightWide)
{
    startAt(40);
    // Any text measuring 20 will do; look for one among a few short words.
    std::string word;
    for (const char *candidate : {"ab", "abc", "xyz", "abcd", "mm", "was", "for", "the", "and", "Hi", "NN", "ww"}) {
        if (form().textWidth(ANSI_CHARSET, candidate) == 20)
            word = candidate;
    }
    if (word.empty())
        GTEST_SKIP() << "no candidate word measures 20 pixels in this font";
    form().appendLabel(ANSI_CHARSET, word);
    form().addblank(ANSI_CHARSET);
    EXPECT_EQ(geometryOf(1), QRect(40, 0, 28, 22));
    EXPECT_EQ(geometryOf(2).topLeft(), QPoint(68, 0));
}

struct EdgeCase
{
    const char *what;
    int overshoot; // pixels beyond the exact right edge
    QPoint expected;
};

class WrapEdgeTest : public LayoutTest, public ::testing::WithParamInterface<EdgeCase>
{
};

TEST_P(WrapEdgeTest, BlankAndListStayOnTheExactEdgeAndWrapOnePixelLater)
{
    const EdgeCase &c = GetParam();
    const QPoint wrapped = c.expected.isNull() ? QPoint(0, 25) : c.expected;
    for (const bool list : {false, true}) {
        startAt(413 - 160 + c.overshoot);
        if (list)
            form().addCombo(ANSI_CHARSET, {"a", "b"});
        else
            form().addblank(ANSI_CHARSET);
        EXPECT_EQ(geometryOf(1).topLeft(), wrapped) << c.what << (list ? " list" : " blank");
        EXPECT_EQ(form().curX, wrapped.x() + 168);
    }
}

TEST_P(WrapEdgeTest, LabelStaysOnTheExactEdgeAndWrapsOnePixelLater)
{
    const EdgeCase &c = GetParam();
    const QPoint wrapped = c.expected.isNull() ? QPoint(0, 25) : c.expected;
    const std::string word = "method";
    startAt(0);
    const int width = form().textWidth(ANSI_CHARSET, word);
    form().curX = 413 - width + c.overshoot;
    form().appendLabel(ANSI_CHARSET, word);
    form().finiLabel(ANSI_CHARSET);
    EXPECT_EQ(geometryOf(1).topLeft(), c.overshoot == 0 ? QPoint(413 - width, 0) : wrapped) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Edges, WrapEdgeTest,
                         ::testing::Values(EdgeCase{"exact edge", 0, {253, 0}}, EdgeCase{"one pixel more", 1, {}}));

TEST_F(LayoutTest, FirstWordWiderThanTheRoomStartsOneLineLowerAtTheLeft)
{
    const std::string longWord(40, 'W');
    showPattern(English, longWord + " ...");
    ASSERT_GT(form().textWidth(ANSI_CHARSET, longWord), 373);
    EXPECT_EQ(geometryOf(1).topLeft(), QPoint(0, 25));
    // The label ran past the margin, so the blank after it wraps.
    EXPECT_EQ(geometryOf(2).topLeft(), QPoint(0, 50));
}

TEST_F(LayoutTest, LabelIsClosedOnceItRunsPastTheMarginAndTheNextStartsANewLine)
{
    std::string pattern;
    for (int i = 0; i < 30; ++i)
        pattern += "word ";
    showPattern(English, pattern);

    ASSERT_GE(form().activeCount, 2);
    const std::string first = pageLabels()[0];
    const std::string withoutLast = first.substr(0, first.size() - 5);
    EXPECT_LE(40 + form().textWidth(ANSI_CHARSET, withoutLast), 413);
    EXPECT_GT(40 + form().textWidth(ANSI_CHARSET, first), 413);
    EXPECT_EQ(geometryOf(1).width(), form().textWidth(ANSI_CHARSET, first) + 8);
    EXPECT_EQ(geometryOf(2).topLeft(), QPoint(0, 25));
    std::string rejoined;
    for (const std::string &label : pageLabels())
        rejoined += (rejoined.empty() ? "" : " ") + label;
    EXPECT_EQ(rejoined + " ", pattern);
}

TEST_F(LayoutTest, EmptyPatternPlacesNothingAndMovesDownFifty)
{
    showPattern(English, "");
    EXPECT_EQ(form().activeCount, 0);
    EXPECT_EQ(form().curY, 50);
    EXPECT_EQ(form().curX, 40);
}

TEST_F(LayoutTest, EmptyLabelTextIsEightWideAndCounts)
{
    showPattern(English, "...  ");
    ASSERT_EQ(form().activeCount, 2);
    EXPECT_EQ(form().actives[2].kind, anActive::Label);
    EXPECT_EQ(pageLabels(), std::vector<std::string>{""});
    EXPECT_EQ(geometryOf(2), QRect(208, 0, 8, 22));
}

TEST_F(LayoutTest, LabelFontsAndMeasuringFollowTheLanguage)
{
    showPattern(Russian, bytesOf(RUSSIAN_CHARSET, "Да ..."), Chinese, gbk("本文…"));
    ASSERT_EQ(form().activeCount, 4);
    PatternLabel *russian = form().labelPool[form().actives[1].index];
    PatternLabel *chinese = form().labelPool[form().actives[3].index];
    EXPECT_EQ(russian->font().pointSize(), 10);
    EXPECT_EQ(chinese->font().pointSize(), 11);
    EXPECT_EQ(russian->text(), QString::fromUtf8("Да"));
    EXPECT_EQ(chinese->text(), QString::fromUtf8("本文"));
    // Russian is measured at 11 points although it is drawn at 10.
    const QFontMetrics eleven(QFont(QStringLiteral("arial"), 11));
    EXPECT_EQ(russian->width(), eleven.horizontalAdvance(QString::fromUtf8("Да")) + 8);
    EXPECT_EQ(activeBlank(2)->font().pointSize(), 10);
    EXPECT_EQ(activeBlank(4)->font().pointSize(), 11);
    EXPECT_EQ(geometryOf(3).topLeft(), QPoint(40, 50));
}

TEST_F(LayoutTest, KeywordsPageHasCaptionAndWideBlanksThatWrapByTheirOwnWidth)
{
    state.priTemplate = makeTemplate({makeQuestion("k", {}, {"... ..."})});
    showWizard();

    PatternLabel *caption = form().labelPool[1];
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(caption->text(), QString::fromUtf8("关键词(Key words):"));
    EXPECT_EQ(caption->geometry().topLeft(), QPoint(0, 0));
    EXPECT_GE(caption->width(), QFontMetrics(caption->font()).horizontalAdvance(caption->text()));
    EXPECT_EQ(caption->font().pointSize(), 12);
    ASSERT_EQ(form().activeCount, 2);
    // 40 + 328 + 320 runs past the margin of 413: the second blank goes to the next line.
    EXPECT_EQ(geometryOf(1), QRect(40, 25, 320, 22));
    EXPECT_EQ(geometryOf(2), QRect(0, 50, 320, 22));
    EXPECT_EQ(form().curX, 40);
}

TEST_F(LayoutTest, KeywordsBlankAfterALabelStaysInsideTheForm)
{
    state.priTemplate = makeTemplate({makeQuestion("k", {}, {"Keywords of this paper ..."})});
    showWizard();
    ASSERT_EQ(form().activeCount, 2);
    EXPECT_EQ(geometryOf(2), QRect(0, 50, 320, 22));
    EXPECT_LE(geometryOf(2).right() + 1, form().maxWidth);
}

TEST_F(LayoutTest, ListsShowTheLibrarysTextAndKeepItsSpelling)
{
    state.records[1].combos[1] = 1;
    showPattern(German, bytesOf(ANSI_CHARSET, "( schön / Straße / „groß“ – ) Öl"), Russian,
                bytesOf(RUSSIAN_CHARSET, "( подтверждён / «да» )"));
    ASSERT_EQ(pageLists().size(), 2u);
    QComboBox *list = pageLists()[0];
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(0), QString::fromUtf8("schön"));
    EXPECT_EQ(list->itemText(1), QString::fromUtf8("Straße"));
    EXPECT_EQ(list->itemText(2), QString::fromUtf8("„groß“ –"));
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_EQ(form().comboTexts[1][1], bytesOf(ANSI_CHARSET, "Straße"));
    EXPECT_EQ(pageLists()[1]->itemText(0), QString::fromUtf8("подтверждён"));
    EXPECT_EQ(pageLists()[1]->itemText(1), QString::fromUtf8("«да»"));
    EXPECT_EQ(geometryOf(1), QRect(40, 0, 160, list->height()));
    EXPECT_EQ(geometryOf(2).topLeft(), QPoint(208, 0));
}

TEST_F(LayoutTest, CodePageNoteStandsBelowThePatternsWhileABlankIsMarked)
{
    showPattern(English, repeat("... ", 7), German, "...");
    const QLabel *note = form().codePageNote();
    auto *scroller = control<QScrollArea>("Scroller");
    EXPECT_FALSE(note->isVisible());

    BlankEdit *first = pageBlanks()[0];
    BlankEdit *secondary = pageBlanks()[7];
    typeInto(first, QString::fromUtf8("中"));
    typeInto(secondary, QString::fromUtf8("文"));
    ASSERT_TRUE(note->isVisible());
    EXPECT_FALSE(note->text().isEmpty());
    // One line, below the last row, inside the form and within the scroll range.
    EXPECT_GT(note->y(), secondary->geometry().bottom());
    EXPECT_EQ(note->height(), note->sizeHint().height());
    EXPECT_LT(note->height(), 2 * note->fontMetrics().height());
    EXPECT_LE(note->width(), scroller->viewport()->width());
    EXPECT_EQ(scroller->verticalScrollBar()->maximum() + scroller->viewport()->height(),
              note->geometry().bottom() + 1 + 16);

    QTest::keyClick(first, Qt::Key_Backspace);
    EXPECT_TRUE(note->isVisible()) << "the secondary blank is still marked";
    QTest::keyClick(secondary, Qt::Key_Backspace);
    EXPECT_FALSE(note->isVisible());
}

TEST_F(LayoutTest, CodePageNoteLeavesWithThePage)
{
    showPattern(English, "...");
    typeInto(pageBlanks()[0], QString::fromUtf8("中"));
    ASSERT_TRUE(form().codePageNote()->isVisible());
    click("btSkip");
    EXPECT_FALSE(form().codePageNote()->isVisible());
}

TEST_F(LayoutTest, PageWithoutPatternsKeepsNoScrollRangeOfThePageBefore)
{
    state.priTemplate = makeTemplate(
        {makeQuestion("long", {}, {repeat("... ", 14)}), makeQuestion("none", {}, {}), makeQuestion("k", {}, {"..."})});
    showWizard();
    auto *scroller = control<QScrollArea>("Scroller");
    ASSERT_GT(scroller->verticalScrollBar()->maximum(), 0);
    click("btSkip");
    EXPECT_EQ(form().activeCount, 0);
    EXPECT_EQ(scroller->verticalScrollBar()->maximum(), 0);
}

TEST_F(LayoutTest, TabGoesFromThePatternListStraightToTheFirstBlank)
{
    showPattern(English, "Some words ... ( a / b ) ...");
    wizard().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wizard()));
    auto *select = control<QComboBox>("cbSelect");
    select->setFocus();
    QTest::keyClick(select, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), pageBlanks()[0]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), select);
}

class StoredSelectionTest : public LayoutTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(StoredSelectionTest, SelectionThatNamesNoItemLeavesTheListEmpty)
{
    state.records[1].combos[1] = GetParam();
    showPattern(English, "( a / b )");
    EXPECT_EQ(pageLists()[0]->currentIndex(), -1);
}

INSTANTIATE_TEST_SUITE_P(OutOfRange, StoredSelectionTest, ::testing::Values(-1, 2, 7));

TEST_F(LayoutTest, ReusedListsAndLabelsAreEmptiedFirst)
{
    state.priTemplate = makeTemplate(
        {makeQuestion("q", {}, {"long label ( a / b / c / d )", "x ( e )"}), makeQuestion("k", {}, {"..."})});
    showWizard();
    QComboBox *select = control<QComboBox>("cbSelect");
    QTest::keyClick(select, Qt::Key_Down);
    ASSERT_EQ(pageLists().size(), 1u);
    EXPECT_EQ(pageLists()[0]->count(), 1);
    EXPECT_EQ(pageLabels(), std::vector<std::string>{"x"});
    EXPECT_FALSE(form().labelPool[2]->isVisible());
}

TEST_F(LayoutTest, StoredAnswersFillBothLanguagesInPageOrder)
{
    for (int k = 1; k <= 3; ++k)
        state.records[1].blanks[k] = "b" + std::to_string(k);
    state.records[1].combos[1] = 1;
    state.records[1].combos[2] = 0;
    showPattern(English, "... ( a / b ) ...", German, "... ( c / d )");

    std::vector<QString> texts;
    for (BlankEdit *blank : pageBlanks())
        texts.push_back(blank->text());
    EXPECT_EQ(texts, (std::vector<QString>{QStringLiteral("b1"), QStringLiteral("b2"), QStringLiteral("b3")}));
    EXPECT_EQ(pageLists()[0]->currentText(), QStringLiteral("b"));
    EXPECT_EQ(pageLists()[1]->currentText(), QStringLiteral("c"));
    EXPECT_EQ(form().priActiveCount, 3);
    EXPECT_EQ(form().blankSlot, 3);
    EXPECT_EQ(form().comboSlot, 2);
}

TEST_F(LayoutTest, ScrollRangeReachesSixteenBelowTheLowestControl)
{
    std::string pattern;
    for (int i = 0; i < 14; ++i)
        pattern += "... ";
    showPattern(English, pattern);
    auto *scroller = control<QScrollArea>("Scroller");
    EXPECT_EQ(scroller->geometry(), QRect(4, 148, 513, 153));
    const int lowest = geometryOf(form().activeCount).bottom() + 1;
    EXPECT_EQ(lowest, 6 * 25 + 22);
    EXPECT_EQ(scroller->verticalScrollBar()->maximum() + scroller->viewport()->height(), lowest + 16);
}

struct Surplus
{
    const char *what;
    std::string pattern;
    int blanks;
    int lists;
    int labels;
};

class SurplusTest : public LayoutTest, public ::testing::WithParamInterface<Surplus>
{
};

TEST_P(SurplusTest, ElementsBeyondThePoolsAreLeftOut)
{
    const Surplus &c = GetParam();
    showPattern(English, c.pattern);
    EXPECT_EQ(int(pageBlanks().size()), c.blanks) << c.what;
    EXPECT_EQ(int(pageLists().size()), c.lists) << c.what;
    EXPECT_EQ(int(pageLabels().size()), c.labels) << c.what;
    EXPECT_EQ(form().activeCount, c.blanks + c.lists + c.labels);

    click("btNext"); // the read-back stays within the answer record
    EXPECT_EQ(state.qNo, 2);
}

INSTANTIATE_TEST_SUITE_P(Limits, SurplusTest,
                         ::testing::Values(Surplus{"33 blanks", repeat("... ", 33), 32, 0, 0},
                                           Surplus{"11 lists", repeat("( a / b ) ", 11), 0, 10, 0},
                                           Surplus{"70 labels", repeat(std::string(40, 'W') + " ", 70), 0, 0, 64}));

TEST_F(LayoutTest, ListShowsItsFirstEightAlternatives)
{
    showPattern(English, "( 1 / 2 / 3 / 4 / 5 / 6 / 7 / 8 / 9 ) end");
    ASSERT_EQ(pageLists().size(), 1u);
    EXPECT_EQ(pageLists()[0]->count(), 8);
    EXPECT_EQ(pageLabels(), std::vector<std::string>{"end"});
}

} // namespace
