// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a page back into the question's sentences and answer record.
#include "platform/core/codepage.h"
#include "wizardfixture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

using ReadBackTest = WizardTest;

TEST_F(ReadBackTest, WorkedExampleInEnglish)
{
    showPattern(English, "This paper describes ... , which ( is / was ) ... .");
    EXPECT_EQ(pageLabels(), (std::vector<std::string>{"This paper describes", ", which", "."}));
    const std::vector<BlankEdit *> blanks = pageBlanks();
    ASSERT_EQ(blanks.size(), 2u);
    typeInto(blanks[0], QStringLiteral("a new method"));
    typeInto(blanks[1], QStringLiteral("fast"));

    click("btNext");

    EXPECT_EQ(state.priSentence[1], "This paper describes a new method, which is fast.");
    EXPECT_EQ(state.records[1].blanks[1], "a new method");
    EXPECT_EQ(state.records[1].blanks[2], "fast");
    EXPECT_EQ(state.records[1].combos[1], 0);
    EXPECT_EQ(state.records[1].choice, 0);
}

TEST_F(ReadBackTest, WorkedExampleInChinese)
{
    showPattern(Chinese, gbk("本文描述了…，它(是/曾是)…。"));
    EXPECT_EQ(pageLabels(), (std::vector<std::string>{gbk("本文描述了"), gbk("，它"), gbk("。")}));
    const std::vector<BlankEdit *> blanks = pageBlanks();
    ASSERT_EQ(blanks.size(), 2u);
    typeInto(blanks[0], QString::fromUtf8("一种新方法"));
    typeInto(blanks[1], QString::fromUtf8("快速的"));
    QTest::keyClick(pageLists()[0], Qt::Key_Down); // a user's pick of the second item

    click("btNext");

    EXPECT_EQ(state.priSentence[1], gbk("本文描述了一种新方法，它曾是快速的。"));
    EXPECT_EQ(state.records[1].blanks[1], gbk("一种新方法"));
    EXPECT_EQ(state.records[1].combos[1], 1);
}

TEST_F(ReadBackTest, AsciiPunctuationInChineseKeepsTheCharacterBeforeIt)
{
    showPattern(Chinese, gbk("…,(好/坏)."));
    typeInto(pageBlanks()[0], QString::fromUtf8("方法"));
    click("btNext");
    EXPECT_EQ(state.priSentence[1], gbk("方法,好."));
}

TEST_F(ReadBackTest, TwoLanguagesNumberTheSlotsOnFromThePrimaryPattern)
{
    showPattern(English, "A ... ( a / b ) ...", German, bytesOf(ANSI_CHARSET, "Ä ... ( c / d )"));
    const std::vector<BlankEdit *> blanks = pageBlanks();
    ASSERT_EQ(blanks.size(), 3u);
    typeInto(blanks[0], QStringLiteral("one"));
    typeInto(blanks[1], QStringLiteral("two"));
    typeInto(blanks[2], QStringLiteral("drei"));
    QTest::keyClick(pageLists()[1], Qt::Key_Down);

    click("btNext");

    EXPECT_EQ(state.priSentence[1], "A one a two");
    EXPECT_EQ(state.secSentence[1], bytesOf(ANSI_CHARSET, "Ä drei d"));
    EXPECT_EQ(state.records[1].blanks[3], "drei");
    EXPECT_EQ(state.records[1].combos[1], 0);
    EXPECT_EQ(state.records[1].combos[2], 1);
}

TEST_F(ReadBackTest, ListWithoutSelectionGivesNoTextAndRecordsMinusOne)
{
    state.records[1].combos[1] = 5;
    showPattern(English, "x ( a / b ) y");
    click("btNext");
    EXPECT_EQ(state.priSentence[1], "x y");
    EXPECT_EQ(state.records[1].combos[1], -1);
}

TEST_F(ReadBackTest, LabelGivesBackExactlyTheBytesOfThePattern)
{
    // Bytes that are no valid GBK text survive the page unchanged.
    showPattern(Chinese, std::string("\xFF\xFE") + gbk("…"));
    EXPECT_EQ(pageLabels(), std::vector<std::string>{"\xFF\xFE"});
    click("btNext");
    EXPECT_EQ(state.priSentence[1], "\xFF\xFE");
}

TEST_F(ReadBackTest, BlankMarksCharactersItsLanguageCannotHold)
{
    showPattern(English, "... .");
    BlankEdit *blank = pageBlanks()[0];
    typeInto(blank, QString::fromUtf8("ab中文"));
    EXPECT_EQ(blank->property("unencodable").toString(), QString::fromUtf8("中文"));
    EXPECT_TRUE(blank->toolTip().contains(QStringLiteral("U+4E2D CJK UNIFIED IDEOGRAPH-4E2D")));
    EXPECT_TRUE(blank->toolTip().contains(QString::fromUtf8("模板在第720行之后保存它们")));
    EXPECT_FALSE(blank->styleSheet().isEmpty());

    QTest::keyClick(blank, Qt::Key_Backspace);
    EXPECT_EQ(blank->property("unencodable").toString(), QString::fromUtf8("中"));
    QTest::keyClick(blank, Qt::Key_Backspace);
    EXPECT_TRUE(blank->property("unencodable").toString().isEmpty());
    EXPECT_TRUE(blank->toolTip().isEmpty());
    EXPECT_TRUE(blank->styleSheet().isEmpty());
}

TEST_F(ReadBackTest, TheMarkNamesLookAlikesByTheirUnicodeNames)
{
    showPattern(English, "... .");
    BlankEdit *blank = pageBlanks()[0];
    typeInto(blank, QString::fromUtf8("a\u0430 \u2265 \U0001D400"));
    for (const char *name :
         {"U+0430 CYRILLIC SMALL LETTER A", "U+2265 GREATER-THAN OR EQUAL TO", "U+1D400 MATHEMATICAL BOLD CAPITAL A"})
        EXPECT_TRUE(blank->toolTip().contains(QString::fromLatin1(name))) << qPrintable(blank->toolTip());
    EXPECT_FALSE(blank->toolTip().contains(QStringLiteral("LATIN")));
    click("btNext");
    EXPECT_EQ(CodePage::toUnicode(ANSI_CHARSET, state.priSentence[1]), QString::fromUtf8("a\u0430 \u2265 \U0001D400."))
        << "the abstract keeps what was typed";
}

TEST_F(ReadBackTest, PastedLinesBecomeOneLineOfTheSentence)
{
    showPattern(English, "... .");
    BlankEdit *blank = pageBlanks()[0];
    const std::pair<const char *, const char *> pastes[] = {{"one\ntwo", "one two"},
                                                            {"one\r\ntwo\n", "one two "},
                                                            {"one\u2029two", "one two"},
                                                            {"one\u2028two", "one two"}};
    for (const auto &[pasted, kept] : pastes) {
        blank->clear();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(pasted));
        QTest::keyClick(blank, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(blank->text(), QString::fromUtf8(kept)) << pasted;
    }
    click("btNext");
    EXPECT_EQ(state.priSentence[1], "one two.");
}

TEST_F(ReadBackTest, ALongPasteIsKeptWhole)
{
    showPattern(English, "... .");
    BlankEdit *blank = pageBlanks()[0];
    QString pasted;
    while (pasted.size() < 100'000)
        pasted += QStringLiteral("word%1 ").arg(pasted.size());
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(blank, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(blank->text().size(), pasted.size());
    click("btNext");
    EXPECT_EQ(state.records[1].blanks[1], pasted.toStdString());
    // Shown again whole when the user comes back.
    click("btBack");
    EXPECT_EQ(pageBlanks()[0]->text(), pasted);
}

TEST_F(ReadBackTest, ChineseBlankTakesChineseUnmarked)
{
    showPattern(Chinese, gbk("…"));
    BlankEdit *blank = pageBlanks()[0];
    typeInto(blank, QString::fromUtf8("方法"));
    EXPECT_TRUE(blank->property("unencodable").toString().isEmpty());
}

TEST_F(ReadBackTest, BackStoresThePageAndShowingItAgainRestoresIt)
{
    state.priTemplate = makeTemplate({makeQuestion("q1", {}, {"..."}), makeQuestion("q2", {}, {"( a / b / c ) ..."}),
                                      makeQuestion("k", {}, {"..."})});
    showWizard();
    click("btNext");
    QTest::keyClick(pageLists()[0], Qt::Key_End);
    typeInto(pageBlanks()[0], QStringLiteral("kept"));
    click("btBack");
    EXPECT_EQ(state.qNo, 1);
    EXPECT_EQ(state.priSentence[2], "c kept");
    click("btNext");
    EXPECT_EQ(pageLists()[0]->currentIndex(), 2);
    EXPECT_EQ(pageBlanks()[0]->text(), QStringLiteral("kept"));
}

} // namespace
