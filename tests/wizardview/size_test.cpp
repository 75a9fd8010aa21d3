// SPDX-License-Identifier: GPL-3.0-or-later
// The wizard's size on a 1366 x 768 screen: by default it shows the longest shipped
// question and its samples and the pattern's first row without scrolling; the size the
// user gives it is kept for the next run.
#include "data/library.h"
#include "platform/core/settingsstore.h"
#include "wizard/wizardfixture.h"
#include "wizard/wizardsize.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>

#include <cstdlib>
#include <filesystem>

namespace {

const char *const ShippedSets[] = {"article", "thesis", "structured", "review", "engineering", "humanities"};

aTemplate shippedLibrary(const char *set, int language)
{
    const char *startDir = std::getenv("ABSTRACTIX_START_DIR");
    if (!startDir)
        return {};
    const std::string stem(LanguageTable[size_t(language)].fileStem);
    return loadLibraryFile(std::filesystem::path(startDir) / set / (stem + ".lib"));
}

class WizardSizeTest : public WizardTest
{
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        ASSERT_NE(std::getenv("ABSTRACTIX_START_DIR"), nullptr) << "names the built start directory";
    }

    RichLineEditor *panel() { return control<RichLineEditor>("reQuestion"); }

    /// The bottom of line `line` of the question panel, in the panel's viewport.
    int lineBottom(int line)
    {
        QTextDocument *document = panel()->document();
        const QRectF rect = document->documentLayout()->blockBoundingRect(document->findBlockByNumber(line));
        return int(std::ceil(rect.bottom())) - panel()->verticalScrollBar()->value();
    }

    /// Shows question `n` as the wizard's navigation does.
    void showQuestion(int n)
    {
        state.qNo = int16_t(n);
        wizard().ShowQuestion(int16_t(n));
    }

    /// The lowest control of the answer form's first row lies inside the form's view.
    void expectFirstRowShown()
    {
        const auto *scroller = control<QScrollArea>("Scroller");
        for (int i = 1; i <= form().activeCount; ++i) {
            const anActive &entry = form().actives[i];
            const QWidget *placed = form().comboPool[entry.index];
            if (entry.kind == anActive::Blank)
                placed = form().blankPool[entry.index];
            else if (entry.kind == anActive::Label)
                placed = form().labelPool[entry.index];
            if (placed->y() == form().topY) {
                EXPECT_LE(placed->geometry().bottom(), scroller->viewport()->height()) << "question " << state.qNo;
            }
        }
    }
};

TEST_F(WizardSizeTest, TheScreenIsTheOneTheSizeIsMeantFor)
{
    EXPECT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1366, 768));
}

TEST_F(WizardSizeTest, DefaultSizeShowsEveryShippedQuestionAndItsSamplesWhole)
{
    for (const char *set : ShippedSets) {
        for (int language = 0; language < LanguageCount; ++language) {
            SCOPED_TRACE(std::string(set) + " " + std::string(LanguageTable[size_t(language)].fileStem));
            state.priLang = int16_t(language);
            state.priTemplate = shippedLibrary(set, language);
            ASSERT_GT(state.priTemplate.count, 1);
            initRecord();
            showWizard();
            const QSize size = wizard().size();
            EXPECT_LE(size.width(), 1366);
            EXPECT_LE(size.height(), 768);
            for (int n = 1; n <= state.priTemplate.count; ++n) {
                showQuestion(n);
                EXPECT_EQ(panel()->verticalScrollBar()->maximum(), 0)
                    << "question " << n << " at " << size.width() << "x" << size.height();
                expectFirstRowShown();
            }
            wizard().hide();
        }
    }
}

TEST_F(WizardSizeTest, InTwoLanguagesTheQuestionsAndFirstSamplesShow)
{
    // The longest pair of the shipped sets.
    state.bilingual = true;
    state.priLang = French;
    state.secLang = Russian;
    state.priTemplate = shippedLibrary("review", French);
    state.secTemplate = shippedLibrary("review", Russian);
    initRecord();
    showWizard();
    for (int n = 1; n <= state.priTemplate.count; ++n) {
        showQuestion(n);
        // Lines: the two questions, the two sample labels, the first sample in each language.
        EXPECT_LE(lineBottom(5), panel()->viewport()->height()) << "question " << n;
        expectFirstRowShown();
    }
}

TEST_F(WizardSizeTest, ShortQuestionsKeepTheFormsOwnSize)
{
    showPattern(English, "...");
    EXPECT_EQ(wizard().size(), QSize(521, 305));
}

TEST_F(WizardSizeTest, TheSizeTheUserGivesIsKeptForTheNextRun)
{
    showPattern(English, "...");
    wizard().resize(900, 600);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard().size() == QSize(900, 600); }));
    wizard().hide();

    // The next run: a new wizard finds the size in the settings store.
    settingsStore().sync();
    TGenerator next(SpellChecker::instance());
    next.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    EXPECT_EQ(next.size(), QSize(900, 600));
}

TEST_F(WizardSizeTest, RememberedSizeIsKeptInsideTheScreenAndAboveTheFormsOwn)
{
    for (const QSize remembered : {QSize(3000, 2000), QSize(100, 100)}) {
        rememberWizardSize(remembered);
        TGenerator next(SpellChecker::instance());
        next.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
        const QRect available = next.screen()->availableGeometry();
        EXPECT_LE(next.width(), available.width());
        EXPECT_LE(next.height(), available.height());
        EXPECT_GE(next.width(), 521);
        EXPECT_GE(next.height(), 305);
    }
}

struct SizeCase
{
    int widestLine;
    int tallestText;
    QSize expected;
};

class DefaultSizeTest : public ::testing::TestWithParam<SizeCase>
{
};

TEST_P(DefaultSizeTest, GrowsWithTheQuestionsUpToTheScreen)
{
    const SizeCase &c = GetParam();
    const PanelNeeds needs{QSize(521, 305), QSize(513, 89), c.widestLine, c.tallestText};
    EXPECT_EQ(defaultWizardSize(needs, QRect(0, 0, 1366, 738), 30), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Needs, DefaultSizeTest,
                         ::testing::Values(SizeCase{400, 60, {521, 305}},  // fits the form's own size
                                           SizeCase{600, 89, {608, 305}},  // a line a little wider: so much wider
                                           SizeCase{3000, 89, {910, 305}}, // at most two thirds of the screen
                                           SizeCase{400, 200, {521, 527}}, // the panel takes half of the extra height
                                           SizeCase{
                                               400, 1000, {521, 708}})); // never taller than the screen's free height

} // namespace
