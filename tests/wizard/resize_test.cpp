// SPDX-License-Identifier: GPL-3.0-or-later
// The wizard enlarged: where the controls go, and how the page reflows to the wider form
// with what the user typed and picked.
#include "platform/core/codepage.h"
#include "wizardfixture.h"

#include <QApplication>
#include <QScrollArea>

namespace {

class ResizeTest : public WizardTest
{
protected:
    void resizeTo(int width, int height)
    {
        wizard().resize(width, height);
        ASSERT_TRUE(QTest::qWaitFor([&] { return control<QScrollArea>("Scroller")->width() == width - 8; }));
    }

    QRect geometryOf(const char *name) { return control(name)->geometry(); }

    std::vector<QPoint> blankPlaces()
    {
        std::vector<QPoint> places;
        for (BlankEdit *blank : pageBlanks())
            places.push_back(blank->pos());
        return places;
    }
};

struct Enlargement
{
    int width;
    int height;
    int panelExtra;
    int formExtra;
};

class EnlargeTest : public ResizeTest, public ::testing::WithParamInterface<Enlargement>
{
};

TEST_P(EnlargeTest, PanelAndFormShareTheHeightAndBothTakeTheWidth)
{
    const Enlargement &c = GetParam();
    showPattern(English, "...");
    resizeTo(c.width, c.height);
    const int extraWidth = c.width - 521;
    EXPECT_EQ(geometryOf("reQuestion"), QRect(4, 4, 513 + extraWidth, 89 + c.panelExtra));
    EXPECT_EQ(geometryOf("btBack"), QRect(4, 95 + c.panelExtra, 89, 25));
    EXPECT_EQ(geometryOf("btInsert"), QRect(96, 95 + c.panelExtra, 101, 25));
    EXPECT_EQ(geometryOf("btSkip"), QRect(324 + extraWidth, 95 + c.panelExtra, 94, 25));
    EXPECT_EQ(geometryOf("btNext"), QRect(420 + extraWidth, 95 + c.panelExtra, 95, 25));
    EXPECT_EQ(geometryOf("cbSelect"), QRect(4, 124 + c.panelExtra, 513 + extraWidth, 21));
    EXPECT_EQ(geometryOf("Scroller"), QRect(4, 148 + c.panelExtra, 513 + extraWidth, 153 + c.formExtra));
    EXPECT_EQ(form().maxWidth, 413 + extraWidth);
}

INSTANTIATE_TEST_SUITE_P(Sizes, EnlargeTest,
                         ::testing::Values(Enlargement{521, 305, 0, 0}, Enlargement{821, 505, 100, 100},
                                           Enlargement{600, 306, 0, 1}, Enlargement{521, 708, 201, 202}));

TEST_F(ResizeTest, NeverSmallerThanItsDefaultSize)
{
    showPattern(English, "...");
    wizard().resize(300, 200);
    EXPECT_EQ(wizard().size(), QSize(521, 305));
}

TEST_F(ResizeTest, PatternReflowsKeepingWhatWasTypedPickedAndFocused)
{
    showPattern(English, "The method ( is / was ) ... and ... or ... then ...");
    wizard().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wizard()));
    const std::vector<QPoint> home = blankPlaces();
    const std::vector<std::string> homeLabels = pageLabels();
    BlankEdit *third = pageBlanks()[2];
    third->setFocus();
    typeInto(third, QString::fromUtf8("fast 中"));
    pageLists()[0]->setCurrentIndex(1);

    resizeTo(1021, 305);
    // The margin is now 913: the row holds more before it wraps.
    EXPECT_LT(pageBlanks()[3]->y(), home[3].y());
    EXPECT_EQ(third->text(), QString::fromUtf8("fast 中"));
    EXPECT_TRUE(third->isMarked());
    EXPECT_TRUE(third->hasFocus());
    EXPECT_EQ(pageLists()[0]->currentIndex(), 1);
    EXPECT_TRUE(state.records[1].blanks[3].empty()) << "a reflow writes no answers";

    resizeTo(521, 305);
    EXPECT_EQ(blankPlaces(), home);
    EXPECT_EQ(pageLabels(), homeLabels);
    EXPECT_EQ(third->text(), QString::fromUtf8("fast 中"));

    click("btNext");
    // The character that Windows-1252 lacks is kept, not turned into '?'.
    EXPECT_EQ(CodePage::toUnicode(ANSI_CHARSET, state.priSentence[1]),
              QString::fromUtf8("The method was and or fast 中 then"));
}

TEST_F(ResizeTest, LongLabelsSplitAgainAtTheNewMargin)
{
    const std::string pattern = repeat("word ", 40);
    showPattern(English, pattern);
    const size_t narrow = pageLabels().size();
    resizeTo(921, 305);
    EXPECT_LT(pageLabels().size(), narrow);
    for (PatternLabel *label : form().labelPool) {
        if (!label->isHidden()) {
            EXPECT_LE(label->x(), form().maxWidth);
        }
    }
    click("btNext");
    EXPECT_EQ(state.priSentence[1], pattern.substr(0, pattern.size() - 1)) << "the sentence has no trailing space";
}

} // namespace
