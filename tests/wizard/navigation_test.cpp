// SPDX-License-Identifier: GPL-3.0-or-later
// The question page: the panel, the pattern list, the buttons and moving between questions.
#include "support/wheel.h"
#include "wizardfixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

namespace {

class NavigationTest : public WizardTest
{
protected:
    /// A library of `count` questions; question n has the pattern "Qn ..." (and a
    /// second pattern "Alt ( x / y ) ..."), the last one "...".
    static aTemplate numberedLibrary(int count)
    {
        std::vector<aQuestion> questions;
        for (int n = 1; n < count; ++n) {
            const std::string q = "Q" + std::to_string(n);
            questions.push_back(makeQuestion(q + "?", {q + " sample"}, {q + " ...", "Alt ( x / y ) ..."}));
        }
        questions.push_back(makeQuestion("Keys?", {}, {"..."}));
        return makeTemplate(questions);
    }

    void answer(const char *text) { typeInto(pageBlanks().front(), QString::fromLatin1(text)); }

    QString buttonText(const char *name) { return control<QPushButton>(name)->text(); }
    bool enabled(const char *name) { return control(name)->isEnabled(); }
};

TEST_F(NavigationTest, WindowIsAStayOnTopDialogThatOpensAtItsSmallestSize)
{
    state.priTemplate = numberedLibrary(2);
    showWizard();
    EXPECT_EQ(wizard().windowTitle(), QString::fromUtf8("撰灵 - Abstractix"));
    EXPECT_EQ(wizard().size(), QSize(521, 305));
    EXPECT_EQ(wizard().minimumSize(), QSize(521, 305));
    EXPECT_TRUE(wizard().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(wizard().isModal());
    EXPECT_TRUE(control<QPushButton>("btNext")->isDefault());
    EXPECT_EQ(control("reQuestion")->geometry(), QRect(4, 4, 513, 89));
    EXPECT_EQ(control("btBack")->geometry(), QRect(4, 95, 89, 25));
    EXPECT_EQ(control("btInsert")->geometry(), QRect(96, 95, 101, 25));
    EXPECT_EQ(control("btSkip")->geometry(), QRect(324, 95, 94, 25));
    EXPECT_EQ(control("btNext")->geometry(), QRect(420, 95, 95, 25));
    EXPECT_EQ(control("cbSelect")->geometry(), QRect(4, 124, 513, 21));
    EXPECT_EQ(buttonText("btBack"), QString::fromUtf8("<退回(&Back)"));
    EXPECT_EQ(buttonText("btInsert"), QString::fromUtf8("插入(&Insert)"));
    EXPECT_EQ(buttonText("btSkip"), QString::fromUtf8("跳过(&Skip)>"));
}

TEST_F(NavigationTest, ShowingStartsAtQuestionOneAndLocksTheLanguageLists)
{
    state.priTemplate = numberedLibrary(3);
    state.qNo = 3;
    state.priKeywords = "old";
    state.secKeywords = "alt";
    showWizard();
    EXPECT_EQ(state.qNo, 1);
    EXPECT_TRUE(state.priKeywords.empty());
    EXPECT_TRUE(state.secKeywords.empty());
    EXPECT_FALSE(m_primaryList.isEnabled());
    EXPECT_FALSE(m_secondaryList.isEnabled());
    EXPECT_FALSE(enabled("btBack"));
    EXPECT_TRUE(enabled("btSkip"));
    EXPECT_TRUE(enabled("cbSelect"));
    EXPECT_EQ(buttonText("btNext"), QString::fromUtf8("继续(&Next)>>"));
    EXPECT_EQ(pageLabels(), std::vector<std::string>{"Q1"});
}

TEST_F(NavigationTest, QuestionPanelInOneLanguage)
{
    state.priTemplate = makeTemplate({makeQuestion("What?", {"S1", "S2"}, {"..."}), makeQuestion("k", {}, {"..."})});
    showWizard();
    auto *panel = control<RichLineEditor>("reQuestion");
    ASSERT_EQ(panel->lineCount(), 4);
    EXPECT_EQ(panel->lineBytes(0), "1. What?");
    EXPECT_EQ(panel->lineBytes(1), "Sample:");
    EXPECT_EQ(panel->lineBytes(2), "S1");
    EXPECT_EQ(panel->lineBytes(3), "S2");
    const QTextCharFormat heading = panel->document()->firstBlock().begin().fragment().charFormat();
    EXPECT_EQ(heading.fontPointSize(), 13);
    EXPECT_EQ(heading.foreground().color(), QColor(Qt::blue));
    EXPECT_EQ(heading.fontWeight(), QFont::Bold);
    const QTextCharFormat sample = panel->document()->findBlockByNumber(2).begin().fragment().charFormat();
    EXPECT_EQ(sample.fontPointSize(), 10);
    EXPECT_EQ(sample.foreground().color(), QColor(Qt::black));
}

TEST_F(NavigationTest, QuestionPanelInTwoLanguagesAlternatesTheLines)
{
    state.bilingual = true;
    state.secLang = Chinese;
    state.priTemplate = makeTemplate({makeQuestion("What?", {"S1", "S2"}, {"..."}), makeQuestion("k", {}, {"..."})});
    state.secTemplate = makeTemplate(
        {makeQuestion(gbk("什么？"), {gbk("例一"), gbk("例二")}, {gbk("…")}), makeQuestion("k", {}, {"..."})});
    showWizard();
    auto *panel = control<RichLineEditor>("reQuestion");
    std::vector<std::string> lines;
    std::vector<int> charsets;
    for (int i = 0; i < panel->lineCount(); ++i) {
        lines.push_back(panel->lineBytes(i));
        charsets.push_back(
            RunFormat::charsetOf(panel->document()->findBlockByNumber(i).begin().fragment().charFormat()));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"1. What?", "1. " + gbk("什么？"), "Sample:", gbk("例如:"), "S1",
                                               gbk("例一"), "S2", gbk("例二")}));
    EXPECT_EQ(charsets, (std::vector<int>{0, 134, 0, 134, 0, 134, 0, 134}));
}

struct PatternText
{
    int language;
    const char *pattern; // UTF-8
};

class PatternListTest : public NavigationTest, public ::testing::WithParamInterface<PatternText>
{
};

TEST_P(PatternListTest, ShowsThePrimaryPatternsAsTheLibraryWritesThem)
{
    const PatternText &c = GetParam();
    const int charset = LanguageTable[c.language].charset;
    state.priLang = int16_t(c.language);
    state.bilingual = true;
    state.secLang = English;
    state.priTemplate = makeTemplate(
        {makeQuestion("q", {}, {bytesOf(charset, c.pattern), "Zwei ..."}), makeQuestion("k", {}, {"..."})});
    state.secTemplate = makeTemplate({makeQuestion("q", {}, {"For ...", "Two ..."}), makeQuestion("k", {}, {"..."})});
    showWizard();
    auto *list = control<QComboBox>("cbSelect");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(0), QString::fromUtf8(c.pattern));
    EXPECT_EQ(list->itemText(1), QStringLiteral("Zwei ..."));
    EXPECT_EQ(list->currentIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, PatternListTest,
                         ::testing::Values(PatternText{German,
                                                       "Die Methode ( wurde / ist ) ... bestätigt – „Straße“ ..."},
                                           PatternText{English, "The authors’ method … ( is / was ) ..."},
                                           PatternText{Russian, "Метод ( был / есть ) ... «подтверждён» ..."},
                                           PatternText{Chinese, "本文(提出/介绍)了一种…方法。"}));

TEST_F(NavigationTest, NextReadsBackRewritesTheAbstractAndShowsTheNextQuestion)
{
    state.priTemplate = numberedLibrary(3);
    showWizard();
    answer("one");
    click("btNext");
    EXPECT_EQ(state.qNo, 2);
    EXPECT_EQ(state.priSentence[1], "Q1 one");
    EXPECT_EQ(editorLines(), std::vector<std::string>{"    Q1 one"});
    EXPECT_TRUE(enabled("btBack"));
    EXPECT_EQ(pageLabels(), std::vector<std::string>{"Q2"});
    EXPECT_EQ(control<RichLineEditor>("reQuestion")->lineBytes(0), "2. Q2?");
}

TEST_F(NavigationTest, EnterInABlankPressesNext)
{
    state.priTemplate = numberedLibrary(3);
    showWizard();
    answer("one");
    QTest::keyClick(pageBlanks().front(), Qt::Key_Return);
    EXPECT_EQ(state.qNo, 2);
    EXPECT_EQ(state.priSentence[1], "Q1 one");
}

TEST_F(NavigationTest, SkipEmptiesTheSentenceKeepsTheAnswersAndLeavesTheAbstract)
{
    state.priTemplate = numberedLibrary(4);
    showWizard();
    answer("one");
    click("btNext");
    answer("two");
    click("btNext");
    click("btBack");
    ASSERT_EQ(state.qNo, 2);
    EXPECT_EQ(state.priSentence[2], "Q2 two");
    const std::vector<std::string> before = editorLines();

    click("btSkip");
    EXPECT_EQ(state.qNo, 3);
    EXPECT_TRUE(state.priSentence[2].empty());
    EXPECT_EQ(state.records[2].blanks[1], "two");
    EXPECT_EQ(editorLines(), before);

    click("btBack");
    EXPECT_EQ(pageBlanks().front()->text(), QStringLiteral("two"));
}

TEST_F(NavigationTest, BackThenNextRewritesOnlyUpToTheCurrentQuestion)
{
    state.priTemplate = numberedLibrary(6);
    showWizard();
    for (const char *text : {"a", "b", "c", "d"}) {
        answer(text);
        click("btNext");
    }
    ASSERT_EQ(state.qNo, 5);
    answer("e");
    click("btBack");
    click("btBack");
    EXPECT_EQ(state.qNo, 3);
    EXPECT_EQ(editorLines(), std::vector<std::string>{"    Q1 a Q2 b Q3 c Q4 d"});
    click("btNext");
    EXPECT_EQ(editorLines(), std::vector<std::string>{"    Q1 a Q2 b Q3 c"});
    EXPECT_EQ(state.priSentence[5], "Q5 e");
}

TEST_F(NavigationTest, BackOnTheFirstQuestionDoesNothing)
{
    state.priTemplate = numberedLibrary(3);
    showWizard();
    control<QPushButton>("btBack")->click();
    EXPECT_EQ(state.qNo, 1);
}

TEST_F(NavigationTest, PickingAnotherPatternResetsTheAnswersOfTheQuestion)
{
    state.priTemplate = numberedLibrary(3);
    state.records[1].blanks[5] = "stale";
    state.records[1].combos[4] = 3;
    state.priSentence[1] = "earlier";
    showWizard();
    answer("typed");
    auto *list = control<QComboBox>("cbSelect");
    QTest::keyClick(list, Qt::Key_Down);

    EXPECT_EQ(state.records[1].choice, 1);
    for (int k = 1; k <= MaxBlanks; ++k)
        EXPECT_TRUE(state.records[1].blanks[k].empty()) << k;
    for (int k = 1; k <= MaxCombos; ++k)
        EXPECT_EQ(state.records[1].combos[k], 0) << k;
    EXPECT_EQ(state.priSentence[1], "earlier");
    EXPECT_EQ(pageLabels(), std::vector<std::string>{"Alt"});
    EXPECT_EQ(pageLists()[0]->currentIndex(), 0);
    EXPECT_TRUE(pageBlanks()[0]->text().isEmpty());
}

/// Picks entry `index` of `list` with the mouse in its drop-down list.
void pickWithMouse(QComboBox *list, int index)
{
    list->showPopup();
    QAbstractItemView *view = list->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    const QPoint item = view->visualRect(view->model()->index(index, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item);
}

TEST_F(NavigationTest, PickingAnotherPatternWithTheMouseReLaysThePage)
{
    state.priTemplate = numberedLibrary(3);
    showWizard();
    answer("typed");
    pickWithMouse(control<QComboBox>("cbSelect"), 1);
    EXPECT_EQ(state.records[1].choice, 1);
    EXPECT_EQ(pageLabels(), std::vector<std::string>{"Alt"});
    EXPECT_TRUE(pageBlanks()[0]->text().isEmpty());
}

TEST_F(NavigationTest, PickingThePatternShownKeepsTheAnswers)
{
    // People open the list to read the long patterns and pick the one they have.
    state.priTemplate = numberedLibrary(3);
    state.records[1].choice = 1;
    state.records[1].combos[1] = 1;
    showWizard();
    answer("typed");
    pickWithMouse(control<QComboBox>("cbSelect"), 1);
    EXPECT_EQ(state.records[1].choice, 1);
    EXPECT_EQ(state.records[1].combos[1], 1);
    EXPECT_EQ(pageBlanks()[0]->text(), QStringLiteral("typed"));
    EXPECT_EQ(pageLists()[0]->currentIndex(), 1);
}

TEST_F(NavigationTest, WheelChangesOnlyTheListThatHasTheFocus)
{
    state.priTemplate = numberedLibrary(3);
    state.records[1].choice = 1; // "Alt ( x / y ) ...": a page with a choice list
    showWizard();
    wizard().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wizard()));
    auto *select = control<QComboBox>("cbSelect");
    QComboBox *alternatives = pageLists()[0];
    BlankEdit *blank = pageBlanks()[0];
    blank->setFocus();
    answer("typed");

    turnWheelDown(select);
    turnWheelDown(alternatives);
    EXPECT_EQ(select->currentIndex(), 1);
    EXPECT_EQ(alternatives->currentIndex(), 0);
    EXPECT_EQ(blank->text(), QStringLiteral("typed"));
    EXPECT_TRUE(blank->hasFocus());

    alternatives->setFocus();
    turnWheelDown(alternatives);
    EXPECT_EQ(alternatives->currentIndex(), 1);
}

TEST_F(NavigationTest, WheelOverAListOfALongPageScrollsThePage)
{
    showPattern(English, "( x / y )" + repeat(" ...", 14));
    auto *scroller = control<QScrollArea>("Scroller");
    ASSERT_GT(scroller->verticalScrollBar()->maximum(), 0);
    turnWheelDown(pageLists()[0]);
    EXPECT_EQ(pageLists()[0]->currentIndex(), 0);
    EXPECT_GT(scroller->verticalScrollBar()->value(), 0);
}

TEST_F(NavigationTest, EscapeNeitherClosesTheWizardNorDropsTheKeyWords)
{
    state.priTemplate = numberedLibrary(2);
    showWizard();
    click("btNext");
    answer("typed words");
    QTest::keyClick(pageBlanks()[0], Qt::Key_Escape);
    QTest::keyClick(&wizard(), Qt::Key_Escape);
    EXPECT_TRUE(wizard().isVisible());
    EXPECT_FALSE(m_primaryList.isEnabled());
    EXPECT_EQ(pageBlanks()[0]->text(), QStringLiteral("typed words"));

    click("btNext"); // Done still closes and takes the key words
    EXPECT_FALSE(wizard().isVisible());
    EXPECT_EQ(state.priKeywords, "typed words");
}

TEST_F(NavigationTest, ShowingTheStoredPatternFromCodeKeepsTheAnswers)
{
    state.priTemplate = numberedLibrary(3);
    state.records[2].choice = 1;
    state.records[2].blanks[1] = "kept";
    state.records[2].combos[1] = 1;
    showWizard();
    click("btSkip");
    EXPECT_EQ(control<QComboBox>("cbSelect")->currentIndex(), 1);
    EXPECT_EQ(pageBlanks()[0]->text(), QStringLiteral("kept"));
    EXPECT_EQ(pageLists()[0]->currentIndex(), 1);
    EXPECT_EQ(state.records[2].blanks[1], "kept");
}

TEST_F(NavigationTest, LastQuestionTakesTheKeyWordsWritesThemAndCloses)
{
    state.priTemplate = numberedLibrary(2);
    showWizard();
    answer("one");
    click("btNext");
    EXPECT_EQ(buttonText("btNext"), QString::fromUtf8("完成(&Done)"));
    EXPECT_FALSE(enabled("btSkip"));
    EXPECT_FALSE(enabled("cbSelect"));
    EXPECT_TRUE(enabled("btBack"));
    answer("parsing, grammars");
    click("btNext");
    EXPECT_EQ(state.priKeywords, "parsing, grammars");
    EXPECT_EQ(editorLines(), (std::vector<std::string>{"    Q1 one", "", "    Key words: parsing, grammars"}));
    EXPECT_FALSE(wizard().isVisible());
    EXPECT_TRUE(m_primaryList.isEnabled());
    EXPECT_TRUE(m_secondaryList.isEnabled());
}

TEST_F(NavigationTest, OneQuestionLibrary)
{
    state.priTemplate = makeTemplate({makeQuestion("Keys?", {}, {"..."})});
    showWizard();
    EXPECT_FALSE(enabled("btBack"));
    EXPECT_FALSE(enabled("btSkip"));
    EXPECT_FALSE(enabled("cbSelect"));
    EXPECT_EQ(buttonText("btNext"), QString::fromUtf8("完成(&Done)"));
    EXPECT_TRUE(form().labelPool[1]->isVisible());
    answer("k");
    click("btNext");
    EXPECT_EQ(editorLines(), (std::vector<std::string>{"    ", "", "    Key words: k"}));
    EXPECT_FALSE(wizard().isVisible());
}

TEST_F(NavigationTest, TitleBarCloseUnlocksAndShowingAgainStartsOver)
{
    state.priTemplate = numberedLibrary(3);
    showWizard();
    click("btNext");
    wizard().close();
    EXPECT_TRUE(m_primaryList.isEnabled());
    EXPECT_EQ(state.qNo, 2);
    state.priKeywords = "left";
    showWizard();
    EXPECT_EQ(state.qNo, 1);
    EXPECT_TRUE(state.priKeywords.empty());
    EXPECT_FALSE(m_secondaryList.isEnabled());
}

TEST_F(NavigationTest, ShowingWhileShownOnlyBringsItToTheFront)
{
    state.priTemplate = numberedLibrary(3);
    showWizard();
    click("btNext");
    initRecord();
    wizard().show();
    wizard().raise();
    EXPECT_EQ(state.qNo, 2);
    EXPECT_EQ(pageLabels(), std::vector<std::string>{"Q2"});
}

TEST_F(NavigationTest, RestartShowsQuestionOneOfTheLibrariesAndAnswersNowLoaded)
{
    state.priTemplate = numberedLibrary(3);
    showWizard();
    click("btNext");
    click("btNext");
    state.priKeywords = "old";
    state.priTemplate
        = makeTemplate({makeQuestion("New?", {}, {"N1 ...", "N2 ( a / b ) ..."}), makeQuestion("k", {}, {"..."})});
    state.records[1].choice = 1;
    state.records[1].combos[1] = 1;
    wizard().restart();
    EXPECT_TRUE(wizard().isVisible());
    EXPECT_EQ(state.qNo, 1);
    EXPECT_TRUE(state.priKeywords.empty());
    EXPECT_FALSE(enabled("btBack"));
    EXPECT_EQ(buttonText("btNext"), QString::fromUtf8("继续(&Next)>>"));
    EXPECT_EQ(control<RichLineEditor>("reQuestion")->lineBytes(0), "1. New?");
    EXPECT_EQ(control<QComboBox>("cbSelect")->count(), 2);
    EXPECT_EQ(pageLabels(), std::vector<std::string>{"N2"});
    ASSERT_EQ(pageLists().size(), 1u);
    EXPECT_EQ(pageLists()[0]->currentIndex(), 1);
    EXPECT_FALSE(m_primaryList.isEnabled());
}

TEST_F(NavigationTest, KeyWordsComeFromTheFirstBlankOfEachPattern)
{
    state.bilingual = true;
    state.secLang = German;
    state.priTemplate = makeTemplate({makeQuestion("q", {}, {"x ..."}), makeQuestion("k", {}, {"... and ..."})});
    state.secTemplate = makeTemplate({makeQuestion("q", {}, {"x ..."}), makeQuestion("k", {}, {"..."})});
    showWizard();
    click("btNext");
    const std::vector<BlankEdit *> blanks = pageBlanks();
    ASSERT_EQ(blanks.size(), 3u);
    typeInto(blanks[0], QStringLiteral("first"));
    typeInto(blanks[1], QStringLiteral("second"));
    typeInto(blanks[2], QStringLiteral("erste"));
    click("btNext");
    EXPECT_EQ(state.priKeywords, "first");
    EXPECT_EQ(state.secKeywords, "erste");
}

TEST_F(NavigationTest, KeyWordsPatternWithoutBlankGivesEmptyKeyWords)
{
    state.priTemplate = makeTemplate({makeQuestion("q", {}, {"..."}), makeQuestion("k", {}, {"none here"})});
    showWizard();
    answer("text left in the first box");
    click("btNext");
    click("btNext");
    EXPECT_TRUE(state.priKeywords.empty());
    EXPECT_EQ(editorLines().back(), "    Key words:");
}

TEST_F(NavigationTest, PositionThatNamesNoPatternLaysOutNothingAndStaysUsable)
{
    state.priTemplate = makeTemplate(
        {makeQuestion("q", {}, {"a ...", "b ..."}), makeQuestion("none", {}, {}), makeQuestion("k", {}, {"..."})});
    state.records[1].choice = 7;
    showWizard();
    EXPECT_EQ(control<QComboBox>("cbSelect")->currentIndex(), -1);
    EXPECT_EQ(form().activeCount, 0);
    click("btNext");
    EXPECT_EQ(state.qNo, 2);
    EXPECT_TRUE(state.priSentence[1].empty());
    EXPECT_EQ(form().activeCount, 0);
    click("btNext");
    EXPECT_EQ(state.qNo, 3);
    EXPECT_EQ(editorLines(), std::vector<std::string>{"    "}); // two empty sentences leave the indent only
}

TEST_F(NavigationTest, SeventeenQuestionLibraryStopsAtSixteen)
{
    std::vector<std::string> lines = {"lib"};
    for (int n = 1; n <= 17; ++n) {
        lines.push_back("Question " + std::to_string(n) + " Q" + std::to_string(n));
        lines.push_back("Choice 1 S" + std::to_string(n) + " ...");
    }
    TextLineWriter writer;
    for (const std::string &line : lines)
        writer.writeLine(scrambleLine(line));
    state.priTemplate = loadLibrary(writer.bytes());
    ASSERT_EQ(state.priTemplate.count, 16);
    showWizard();
    for (int n = 1; n < 16; ++n)
        click("btNext");
    EXPECT_EQ(state.qNo, 16);
    EXPECT_EQ(buttonText("btNext"), QString::fromUtf8("完成(&Done)"));
    click("btNext");
    EXPECT_EQ(state.qNo, 16);
    EXPECT_FALSE(wizard().isVisible());
}

TEST_F(NavigationTest, AnswerAreaIsTheScrollBox)
{
    state.priTemplate = numberedLibrary(2);
    showWizard();
    for (int i = 1; i <= form().activeCount; ++i) {
        QWidget *control = form().actives[i].kind == anActive::Blank
                               ? static_cast<QWidget *>(form().blankPool[form().actives[i].index])
                               : form().labelPool[form().actives[i].index];
        EXPECT_EQ(control->parentWidget(), this->control<QScrollArea>("Scroller")->widget());
    }
}

// A skipped question stays skipped until the user changes its page: Next over it writes
// no sentence, as when a reopened template or a batch run walks every page with Next.
class SkippedTest : public NavigationTest
{
protected:
    void answerAndSkipTheSecond()
    {
        state.priTemplate = numberedLibrary(4);
        showWizard();
        answer("one");
        click("btNext");
        click("btSkip");
        answer("three");
        click("btNext");
        ASSERT_TRUE(state.skipped[2]);
    }

    bool showsSkipped()
    {
        return control<RichLineEditor>("reQuestion")
            ->document()
            ->toPlainText()
            .contains(QString::fromUtf8("此题已跳过(Skipped)"));
    }
};

TEST_F(SkippedTest, NextOverAnUnchangedSkippedPageWritesNoSentence)
{
    answerAndSkipTheSecond();
    wizard().restart();
    EXPECT_FALSE(showsSkipped());
    click("btNext");
    EXPECT_TRUE(showsSkipped());
    click("btNext");
    EXPECT_TRUE(state.skipped[2]);
    EXPECT_TRUE(state.priSentence[2].empty());
    EXPECT_EQ(editorLines(), std::vector<std::string>{"    Q1 one"});
    click("btNext");
    EXPECT_EQ(editorLines(), std::vector<std::string>{"    Q1 one Q3 three"});
}

TEST_F(SkippedTest, ChangingTheSkippedPageAnswersItAgain)
{
    answerAndSkipTheSecond();
    for (const std::string change : {"a blank", "an insertion", "the pattern"}) {
        state.skipped[2] = true;
        wizard().restart();
        click("btNext");
        if (change == "a blank") {
            answer("changed");
        } else if (change == "an insertion") {
            state.priInsert[2] = "Inserted.";
        } else {
            auto *patterns = control<QComboBox>("cbSelect");
            patterns->setCurrentIndex(1);
            emit patterns->activated(1);
        }
        click("btNext");
        EXPECT_FALSE(state.skipped[2]) << change;
        EXPECT_FALSE(showsSkipped()) << change;
    }
    EXPECT_EQ(state.priSentence[2].substr(0, 3), "Alt");
}

TEST_F(SkippedTest, BackOverAnUnchangedSkippedPageKeepsItSkipped)
{
    answerAndSkipTheSecond();
    click("btBack");
    click("btBack");
    ASSERT_EQ(state.qNo, 2);
    click("btBack");
    EXPECT_TRUE(state.skipped[2]);
    initRecord(state);
    EXPECT_FALSE(state.skipped[2]) << "new answers forget the skips";
}

} // namespace
