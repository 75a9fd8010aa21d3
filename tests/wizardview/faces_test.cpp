// SPDX-License-Identifier: GPL-3.0-or-later
// Each language's text in its own face: the pattern list, the choice lists, the labels and
// the blanks draw it in the face that the language table names, are measured in that face,
// and show long items whole.
#include "platform/widgets/fonts.h"
#include "platform/widgets/wholeitems.h"
#include "wizard/languagefont.h"
#include "wizard/wizardfixture.h"

#include <QAbstractItemView>
#include <QFontInfo>
#include <QFontMetrics>

namespace {

struct LanguageText
{
    int language;
    const char *text; ///< UTF-8, in the language's script
};

const LanguageText Texts[] = {
    {Chinese, "本文研究了"},  {English, "The results show"},    {French, "l’analyse des données"},
    {Japanese, "本研究では"}, {Russian, "Многие промышленные"}, {Spanish, "Los resultados"},
};

std::string bytesIn(int language, const char *utf8)
{
    return bytesOf(LanguageTable[size_t(language)].charset, utf8);
}

/// The installed face that draws `language`'s text.
QString drawnFace(int language)
{
    return QFontInfo(languageFont(language, 10)).family();
}

class FacesTest : public WizardTest, public ::testing::WithParamInterface<LanguageText>
{
protected:
    QComboBox *patternList() { return control<QComboBox>("cbSelect"); }
};

TEST_P(FacesTest, PatternListDrawsTheLanguageInItsOwnFace)
{
    const LanguageText &c = GetParam();
    showPattern(c.language, bytesIn(c.language, c.text));
    const QString text = QString::fromUtf8(c.text);
    ASSERT_EQ(patternList()->itemText(0), text) << "the pattern is shown as written, not in a display form";
    EXPECT_EQ(QFontInfo(patternList()->font()).family(), drawnFace(c.language));
    for (const QChar ch : text)
        EXPECT_TRUE(QFontMetrics(patternList()->font()).inFont(ch)) << c.text << ": the face draws it itself";
}

TEST_P(FacesTest, LabelsAndBlanksAreDrawnAndMeasuredInTheLanguagesFace)
{
    const LanguageText &c = GetParam();
    const bool doubleByte = isDoubleByte(LanguageTable[size_t(c.language)].charset);
    showPattern(c.language, bytesIn(c.language, c.text) + (doubleByte ? gbk("…") : std::string(" ...")));
    ASSERT_EQ(form().activeCount, 2);
    const PatternLabel *label = form().labelPool[form().actives[1].index];
    const QFontMetrics drawn(label->font());
    EXPECT_EQ(QFontInfo(label->font()).family(), drawnFace(c.language));
    // A label is as wide as its text in the face that draws it, and 8 for the gap.
    EXPECT_EQ(label->width(), drawn.horizontalAdvance(label->text()) + 8) << c.text;
    EXPECT_EQ(QFontInfo(activeBlank(2)->font()).family(), drawnFace(c.language));
}

TEST_P(FacesTest, ChoiceListsDrawTheirItemsInTheLanguagesFace)
{
    const LanguageText &c = GetParam();
    const bool doubleByte = isDoubleByte(LanguageTable[size_t(c.language)].charset);
    // Double-byte patterns have no spaces between their characters.
    const std::string pattern = doubleByte ? "(" + bytesIn(c.language, c.text) + "/" + gbk("结果") + ")"
                                           : "( " + bytesIn(c.language, c.text) + " / a )";
    showPattern(c.language, pattern);
    ASSERT_EQ(pageLists().size(), 1u);
    const QComboBox *list = pageLists()[0];
    EXPECT_EQ(list->itemText(0), QString::fromUtf8(c.text));
    EXPECT_EQ(QFontInfo(list->font()).family(), drawnFace(c.language));
    EXPECT_EQ(list->font().pointSize(), 10);
}

INSTANTIATE_TEST_SUITE_P(Languages, FacesTest, ::testing::ValuesIn(Texts));

// The fault that the own faces mend: Latin and Cyrillic drawn in the Song face come out
// full-width.
TEST(Faces, WesternAndCyrillicTextIsNotDrawnInTheSongFace)
{
    const QString song = QFontInfo(QFont(QString::fromUtf8("宋体"), 10)).family();
    for (const int language : {English, French, Russian})
        EXPECT_NE(drawnFace(language), song) << LanguageTable[size_t(language)].englishName;
}

class WholeItemsTest : public WizardTest
{
protected:
    /// A pattern far wider than the wizard, and a short one.
    void showLongPattern()
    {
        m_long = repeat("The long sentence pattern goes on ", 6) + "...";
        state.priTemplate
            = makeTemplate({makeQuestion("q", {}, {"Short ...", m_long}), makeQuestion("k", {}, {"..."})});
        showWizard();
    }

    std::string m_long;
};

TEST_F(WholeItemsTest, PatternListPopUpIsAsWideAsItsLongestItem)
{
    showLongPattern();
    QComboBox *list = control<QComboBox>("cbSelect");
    const int advance = QFontMetrics(list->view()->font()).horizontalAdvance(QString::fromStdString(m_long));
    ASSERT_GT(advance, list->width());
    list->showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->view()->window()));
    // The item's text fits in the view's rows: it is not elided.
    EXPECT_GE(list->view()->viewport()->width(), advance);
    EXPECT_LE(list->view()->window()->width(), list->screen()->availableGeometry().width());
    list->hidePopup();
}

TEST_F(WholeItemsTest, ItemsAndTheListCarryTheirWholeTextAsToolTip)
{
    showLongPattern();
    QComboBox *list = control<QComboBox>("cbSelect");
    EXPECT_EQ(list->itemData(1, Qt::ToolTipRole).toString(), QString::fromStdString(m_long));
    EXPECT_EQ(list->toolTip(), QString::fromUtf8("Short ..."));
    list->setCurrentIndex(1);
    EXPECT_EQ(list->toolTip(), QString::fromStdString(m_long));
}

TEST_F(WholeItemsTest, PopUpIsNeverWiderThanTheScreen)
{
    QComboBox list;
    showItemsWhole(&list);
    list.addItem(QString(4000, QLatin1Char('W')));
    EXPECT_EQ(wholeItemsWidth(&list), list.screen()->availableGeometry().width());
    EXPECT_EQ(list.view()->minimumWidth(), list.screen()->availableGeometry().width());
}

TEST_F(WholeItemsTest, ChoiceListPopUpShowsItsLongestAlternativeWhole)
{
    const std::string alternative = "multivariable logistic regression with robust standard errors";
    showPattern(English, "We used ( " + alternative + " / Cox ) ...");
    QComboBox *list = pageLists()[0];
    const int advance = QFontMetrics(list->view()->font()).horizontalAdvance(QString::fromStdString(alternative));
    list->showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->view()->window()));
    EXPECT_GE(list->view()->viewport()->width(), advance);
    list->hidePopup();
    EXPECT_EQ(list->toolTip(), QString::fromStdString(alternative));
}

} // namespace
