// SPDX-License-Identifier: GPL-3.0-or-later
// Blanks and lists that grow with their text up to the row's width, wrap beyond it, and
// rows that wrap under the first row's text where the form is wide enough.
#include "wizard/fieldwidth.h"
#include "wizard/wizardfixture.h"

#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

class GrowingTest : public WizardTest
{
protected:
    void resizeTo(int width, int height)
    {
        wizard().resize(width, height);
        ASSERT_TRUE(QTest::qWaitFor([&] { return control<QScrollArea>("Scroller")->width() == width - 8; }));
    }

    /// Types `text` into `blank` with the keyboard focus in it.
    void typeIntoBlank(BlankEdit *blank, const QString &text)
    {
        wizard().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&wizard()));
        blank->setFocus();
        typeInto(blank, text);
    }

    /// `next` stands right after `control`, or starts the next row.
    void expectFollows(const QWidget *control, const QWidget *next)
    {
        if (next->y() == control->y())
            EXPECT_EQ(next->x(), control->geometry().right() + 1 + 8);
        else
            EXPECT_EQ(next->pos(), QPoint(form().wrapIndent(), control->y() + 25));
    }

    /// Where `blank` draws its cursor.
    static QRect cursorRect(const QLineEdit *blank) { return blank->inputMethodQuery(Qt::ImCursorRectangle).toRect(); }

    /// The width of the field in which `list` draws its chosen item.
    static int itemFieldWidth(const QComboBox *list)
    {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.currentText = list->currentText();
        return list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width();
    }
};

TEST_F(GrowingTest, BlankGrowsWithWhatIsTypedAndShowsItWhole)
{
    showPattern(English, "We used ... and ...");
    BlankEdit *first = pageBlanks()[0];
    const int homeLeft = cursorRect(first).left();
    const QString text = QString::fromUtf8("multivariable logistic regression");
    typeIntoBlank(first, text);

    EXPECT_GT(first->width(), 160);
    EXPECT_GE(first->width(), first->fontMetrics().horizontalAdvance(text));
    EXPECT_EQ(first->width(), blankWidthFor(first, text));
    EXPECT_TRUE(first->hasFocus()) << "the page is laid out again under the typing";
    // Nothing scrolled out of sight: the cursor at the end is inside, and the text's start
    // is where an empty blank's cursor stands.
    EXPECT_LT(cursorRect(first).right(), first->width());
    first->home(false);
    EXPECT_EQ(cursorRect(first).left(), homeLeft);
    // What follows moves along: the label "and" starts after the grown blank.
    expectFollows(first, form().labelPool[form().actives[3].index]);

    click("btNext");
    EXPECT_EQ(state.priSentence[1], "We used multivariable logistic regression and");
}

TEST_F(GrowingTest, BlankWiderThanTheRowWrapsAndTakesTheWholeRow)
{
    showPattern(English, "We used ... and ...");
    BlankEdit *first = pageBlanks()[0];
    typeIntoBlank(first, QString(120, QLatin1Char('w')));
    EXPECT_EQ(first->pos(), QPoint(form().wrapIndent(), 25));
    EXPECT_EQ(first->width(), form().maxWidth - form().wrapIndent());
    EXPECT_LE(first->geometry().right(), control<QScrollArea>("Scroller")->widget()->width());
}

TEST_F(GrowingTest, BlankShrinksBackWhenTheTextIsShortened)
{
    showPattern(English, "... and ...");
    BlankEdit *first = pageBlanks()[0];
    typeIntoBlank(first, QString::fromUtf8("a rather long answer to the question"));
    ASSERT_GT(first->width(), 160);
    first->clear();
    EXPECT_EQ(first->geometry(), QRect(40, 0, 160, 22));
}

TEST_F(GrowingTest, ListIsAsWideAsItsChosenItem)
{
    const QString longItem = QString::fromUtf8("multivariable logistic regression");
    showPattern(English, "We used ( Cox / " + longItem.toStdString() + " ) ...");
    QComboBox *list = pageLists()[0];
    EXPECT_EQ(list->width(), 160);
    list->setCurrentIndex(1);
    EXPECT_GE(itemFieldWidth(list), list->fontMetrics().horizontalAdvance(longItem))
        << "the chosen item is not clipped";
    expectFollows(list, pageBlanks()[0]);
    list->setCurrentIndex(0);
    EXPECT_EQ(list->width(), 160);
}

TEST_F(GrowingTest, StoredLongPickIsShownWholeWhenThePageIsShown)
{
    const std::string longItem = "les essais contrôlés randomisés";
    state.priLang = French;
    state.priTemplate
        = makeTemplate({makeQuestion("q", {}, {"( a / " + bytesOf(ANSI_CHARSET, longItem.c_str()) + " ) ..."}),
                        makeQuestion("k", {}, {"..."})});
    initRecord();
    state.records[1].combos[1] = 1;
    showWizard();
    const QComboBox *list = pageLists()[0];
    EXPECT_EQ(list->currentText(), QString::fromStdString(longItem));
    EXPECT_GE(itemFieldWidth(list), list->fontMetrics().horizontalAdvance(list->currentText()));
}

struct WrapIndent
{
    int width;
    int indent;
};

class WrapIndentTest : public GrowingTest, public ::testing::WithParamInterface<WrapIndent>
{
};

TEST_P(WrapIndentTest, WrappedRowsStartUnderTheFirstRowWhereThereIsRoom)
{
    const WrapIndent &c = GetParam();
    showPattern(English, repeat("... ", 12));
    resizeTo(c.width, 305);
    EXPECT_EQ(form().wrapIndent(), c.indent);
    std::vector<int> rowStarts;
    int lastY = -1;
    for (BlankEdit *blank : pageBlanks()) {
        if (blank->y() != lastY)
            rowStarts.push_back(blank->x());
        lastY = blank->y();
    }
    ASSERT_GE(rowStarts.size(), 2u);
    EXPECT_EQ(rowStarts[0], 40);
    for (size_t row = 1; row < rowStarts.size(); ++row)
        EXPECT_EQ(rowStarts[row], c.indent) << "row " << row;
}

// At the form's own width rows wrap to the left edge as they always did; the indent grows
// with the room beyond it, up to the first row's 40.
INSTANTIATE_TEST_SUITE_P(Widths, WrapIndentTest,
                         ::testing::Values(WrapIndent{521, 0}, WrapIndent{541, 20}, WrapIndent{821, 40}));

} // namespace
