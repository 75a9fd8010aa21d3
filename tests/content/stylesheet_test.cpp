// SPDX-License-Identifier: GPL-3.0-or-later
// The style sheets themselves: they read, and what they say about the code pages is true.
#include "check/stylerules.h"
#include "check/stylesheet.h"
#include "data/languagetable.h"
#include "platform/core/codepage.h"

#include <gtest/gtest.h>

namespace {

std::string stemOf(int language)
{
    return std::string(LanguageTable[size_t(language)].fileStem);
}

TEST(StyleSheets, EveryLanguageCarriesASheetThatReadsWithoutErrors)
{
    for (int language = 0; language < LanguageCount; ++language) {
        const QString text = styleSheetText(language);
        ASSERT_FALSE(text.isEmpty()) << stemOf(language);
        QList<SheetError> errors;
        const StyleSheet sheet = readStyleSheet(text, errors);
        for (const SheetError &error : errors)
            ADD_FAILURE() << stemOf(language) << ".sheet:" << error.line << ": " << error.message.toStdString();
        EXPECT_FALSE(sheet.quotes.isEmpty()) << stemOf(language);
        EXPECT_FALSE(sheet.keywordSeparator.isEmpty()) << stemOf(language);
        EXPECT_FALSE(sheet.symbols.isEmpty()) << stemOf(language);
    }
}

// A symbol is written as itself exactly where the library's code page holds it; where it
// does not, the sheet gives a wording, never the character.
TEST(StyleSheets, SymbolRulesAgreeWithTheCodePages)
{
    for (int language = 0; language < LanguageCount; ++language) {
        const int charset = LanguageTable[size_t(language)].charset;
        for (const SymbolRule &symbol : styleSheetOf(language).symbols) {
            EXPECT_EQ(CodePage::canEncode(charset, symbol.character), symbol.itself)
                << stemOf(language) << ".sheet:" << symbol.line << ": " << symbol.character.toStdString();
            EXPECT_TRUE(symbol.itself || CodePage::canEncode(charset, symbol.instead))
                << stemOf(language) << ".sheet:" << symbol.line << ": the wording itself cannot be stored";
        }
    }
}

// Every text that the sheets' rules use can be stored in the language's code page, so the
// libraries can follow them.
TEST(StyleSheets, PreferredFormsFitTheCodePage)
{
    for (int language = 0; language < LanguageCount; ++language) {
        const int charset = LanguageTable[size_t(language)].charset;
        const StyleSheet &sheet = styleSheetOf(language);
        QStringList texts{sheet.celsius, sheet.quotes, sheet.innerQuotes, sheet.keywordSeparator, QString(sheet.ratio)};
        texts += sheet.units;
        for (const AvoidedForm &avoided : sheet.avoided)
            texts += QString(avoided.instead).remove(u'*');
        for (const QString &text : texts)
            EXPECT_TRUE(CodePage::canEncode(charset, text)) << stemOf(language) << ": " << text.toStdString();
    }
}

struct SheetErrorCase
{
    const char *text;
    const char *message;
};

TEST(StyleSheets, LinesThatDoNotReadAreReportedWithTheirLine)
{
    const SheetErrorCase cases[] = {
        {"percent wide", "\"wide\" is not none, space or nbsp"},
        {"percent", "1 value(s) expected, 0 given"},
        {"unit nbsp", "a spacing and at least one unit expected"},
        {"decimal ,,", "one character expected, \",,\" given"},
        {"thousands nbsp 2", "a number of digits from 4 to 9 expected, \"2\" given"},
        {"thousands dot 5", "nbsp or one character expected, \"dot\" given"},
        {"quotes «", "2 value(s) expected, 1 given"},
        {"quotes «« »»", "two single marks expected"},
        {"serial-comma maybe", "yes or no expected, \"maybe\" given"},
        {"quote-space thin", "nbsp or none expected, \"thin\" given"},
        {"avoid colour", "\"form -> instead\" expected"},
        {"avoid * -> x", "\"form -> instead\" expected"},
        {"register everywhere мы -> x", "text, prompts or alternative expected before the form"},
        {"register text мы", "\"form -> advice\" expected"},
        {"symbol ²", "\"character = itself\" or \"character -> wording\" expected"},
        {"space-before : ;", "nbsp and the punctuation expected"},
        {"colour grey", "unknown rule \"colour\""},
    };
    for (const SheetErrorCase &c : cases) {
        QList<SheetError> errors;
        readStyleSheet(QStringLiteral("# a comment\n\napostrophe ’\n") + QString::fromUtf8(c.text) + u'\n', errors);
        ASSERT_EQ(errors.size(), 1) << c.text;
        EXPECT_EQ(errors[0].line, 4) << c.text;
        EXPECT_EQ(errors[0].message.toStdString(), c.message) << c.text;
    }
}

TEST(StyleSheets, ASheetReadsItsRules)
{
    QList<SheetError> errors;
    const StyleSheet sheet = readStyleSheet(QStringLiteral("percent nbsp\r\n"
                                                           "unit space m ms\n"
                                                           "unit space kg\n"
                                                           "thousands nbsp 5\n"
                                                           "space-before nbsp : ;\n"
                                                           "avoid das Odds Ratio -> die Odds Ratio\n"
                                                           "register prompts です -> である\n"
                                                           "symbol ² = itself\n"
                                                           "symbol − -> in words\n"),
                                            errors);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(sheet.percent, SignSpacing::NoBreak);
    EXPECT_EQ(sheet.unitSpacing, SignSpacing::Space);
    EXPECT_EQ(sheet.units, (QStringList{QStringLiteral("m"), QStringLiteral("ms"), QStringLiteral("kg")}));
    EXPECT_EQ(sheet.thousands, QChar(u'\u00A0'));
    EXPECT_EQ(sheet.thousandsFrom, 5);
    EXPECT_EQ(sheet.spacedBefore, QStringLiteral(":;"));
    ASSERT_EQ(sheet.avoided.size(), 1);
    EXPECT_EQ(sheet.avoided[0].form, QStringLiteral("das Odds Ratio"));
    EXPECT_EQ(sheet.avoided[0].instead, QStringLiteral("die Odds Ratio"));
    EXPECT_EQ(sheet.avoided[0].line, 6);
    ASSERT_EQ(sheet.registers.size(), 1);
    EXPECT_EQ(sheet.registers[0].scope, RegisterScope::Prompts);
    ASSERT_EQ(sheet.symbols.size(), 2);
    EXPECT_TRUE(sheet.symbols[0].itself);
    EXPECT_EQ(sheet.symbols[1].instead, QStringLiteral("in words"));
}

struct FormCase
{
    const char *text;
    const char *form;
    const char *found; ///< the matches joined by "|", empty for none
};

TEST(StyleSheets, FormsMatchAsWholeWordsInSpacedScripts)
{
    const FormCase cases[] = {
        {"Мы показали, что мыши", "мы", "Мы"},
        {"I2 = 61 %, I² = 61 %", "I2", "I2"},
        {"HI2 and I2a", "I2", ""},
        {"研究间异质性较大，I2为61%", "I2", "I2"},
        {"合并均值差为", "均值差", "均值差"},
        {"data were randomised and randomisation failed; randomise", "randomis*", "randomised|randomisation|randomise"},
        {"das adjustierte Odds Ratio", "das Odds Ratio", ""},
        {"", "x", ""},
    };
    for (const FormCase &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        QStringList found;
        for (const FormMatch &match : findForm(text, QString::fromUtf8(c.form)))
            found += text.mid(match.position, match.length);
        EXPECT_EQ(found.join(u'|').toStdString(), c.found) << c.text;
    }
}

struct HitCase
{
    const char *language;
    const char *text;
    const char *rule; ///< the one rule expected, or "" for none
};

// One case a rule, language by language; the texts are what a library or a user writes.
TEST(StyleRules, EachRuleFindsItsFaultAndPassesTheRightForm)
{
    const HitCase cases[] = {
        {"english", "the difference was -0.52", "minus"},
        {"english", "COVID-19 and IL-6 in 2019-2020", ""},
        {"chinese", "在-10 ℃条件下", "minus"},
        {"russian", "составила 95%", "percent"},
        {"russian", "составила 95 %", "percent"},
        {"russian", "составила 95\u00A0%", ""},
        {"russian", "95%-ными", ""},
        {"english", "in 95 % of cases", "percent"},
        {"english", "in 95% of cases", ""},
        {"german", "nach 38 m", "unit"},
        {"german", "nach 38\u00A0m und 50\u00A0ms", ""},
        {"english", "after 38m", "unit"},
        {"english", "in the 1990s, 3 mice", ""},
        {"french", "à 20\u00A0℃", "celsius"},
        {"chinese", "在20 °C下", "celsius"},
        {"spanish", "12 000 pacientes", "thousands"},
        {"spanish", "12000 pacientes", "thousands"},
        {"spanish", "12\u00A0000 pacientes y 1800 controles", ""},
        {"german", "1.800 Bilder", "thousands"},
        {"german", "p < 0.05", "decimal"},
        {"german", "p < 0,05 und 0,001", ""},
        {"english", "12 000 images", "thousands"},
        {"english", "12,000 images and 0.001", ""},
        {"english", "p = 0,05", "decimal"},
        {"japanese", "4,215例と5412件", ""},
        {"japanese", "54120件", "thousands"},
        {"chinese", "按1:1配对", "ratio"},
        {"chinese", "按1∶1配对", ""},
        {"english", "Cochran's Q", "apostrophe"},
        {"english", "Cochran’s Q, “usual care”", ""},
        {"german", "ein \"Modell\"", "quotes quotes"},
        {"german", "ein „Modell“", ""},
        {"french", "l'étude", "apostrophe"},
        {"french", "le mot «\u00A0mesure\u00A0»", ""},
        {"french", "le mot «mesure »", "quote-space quote-space"},
        {"russian", "Мы показали", "register"},
        {"russian", "автор статьи показывает", "register"},
        {"chinese", "合并均值差为0.5", "avoid"},
        {"english", "data were randomised", "avoid"},
        {"spanish", "el periodo de estudio", "avoid"},
        {"german", "das Odds Ratio betrug", "avoid"},
    };
    for (const HitCase &c : cases) {
        const int language = languageByStem(c.language);
        const QList<StyleHit> hits
            = findStyleHits(styleSheetOf(language), QString::fromUtf8(c.text), StyleScope::LibraryText);
        QStringList rules;
        for (const StyleHit &hit : hits)
            rules += hit.rule;
        EXPECT_EQ(rules.join(u' ').toStdString(), c.rule) << c.language << ": " << c.text;
    }
}

TEST(StyleRules, LibrariesMayNotHoldWhatTheCodePageLacksWhileTheAbstractMay)
{
    const QString russian = QStringLiteral("I² = 61\u00A0%, −0,52");
    const int row = languageByStem("russian");
    QStringList library;
    for (const StyleHit &hit : findStyleHits(styleSheetOf(row), russian, StyleScope::LibraryText))
        library += hit.rule;
    EXPECT_EQ(library, (QStringList{QStringLiteral("symbol"), QStringLiteral("symbol")}));
    EXPECT_TRUE(findStyleHits(styleSheetOf(row), russian, StyleScope::Abstract).isEmpty());
}

TEST(StyleRules, FrenchHighPunctuationTakesANoBreakSpaceOutsideThePatternSyntax)
{
    const int french = languageByStem("french");
    struct Case
    {
        const char *text;
        int hits;
    } cases[] = {
        {"Objectif : évaluer", 1},          {"Objectif: évaluer", 1},    {"Objectif\u00A0: évaluer", 0},
        {"les suivants ... : la durée", 0}, {"( a / b ) : la durée", 0}, {"à 10:30", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(findStyleHits(styleSheetOf(french), QString::fromUtf8(c.text), StyleScope::LibraryText).size(),
                  c.hits)
            << c.text;
}

TEST(StyleRules, PromptsFollowTheirOwnRegister)
{
    const int japanese = languageByStem("japanese");
    const QString polite = QStringLiteral("研究の目的は何ですか。");
    EXPECT_EQ(findStyleHits(styleSheetOf(japanese), polite, StyleScope::LibraryPrompt).size(), 1);
    EXPECT_TRUE(findStyleHits(styleSheetOf(japanese), polite, StyleScope::LibraryText).isEmpty());
}

} // namespace
