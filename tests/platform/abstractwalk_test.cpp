// SPDX-License-Identifier: GPL-3.0-or-later
// The one walk over the abstract: the language of every line and run, and the key-words
// line, which the check, the exports and spelling all take from it.
#include "data/languagetable.h"
#include "platform/rtf/abstractwalk.h"
#include "platform/rtf/runformat.h"
#include "platform/rtf/runlanguage.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Language; // the rows of the language table by name

constexpr int None = -1; ///< a run without a language, as pasted or typed text has it

struct Run
{
    int language;
    const char *text; ///< UTF-8
};
using Line = std::vector<Run>;

struct Expected
{
    int language;
    bool keywords = false;
};

struct WalkCase
{
    const char *name;
    int primary;
    int secondary; ///< -1: an abstract in one language
    std::vector<Line> lines;
    std::vector<Expected> expected;
};

void PrintTo(const WalkCase &c, std::ostream *out)
{
    *out << c.name;
}

QTextCharFormat formatOf(int language)
{
    QTextCharFormat format;
    if (language == None)
        RunFormat::setCharsetOf(format, ANSI_CHARSET);
    else
        RunLanguage::set(format, language);
    return format;
}

/// A document of `lines`, each run in its language, or with its character set alone; each
/// line's own format is its first run's, as the rewrite leaves it.
void writeDocument(QTextDocument &document, const std::vector<Line> &lines)
{
    QTextCursor cursor(&document);
    for (size_t n = 0; n < lines.size(); ++n) {
        const QTextCharFormat lineFormat = formatOf(lines[n].empty() ? None : lines[n].front().language);
        if (n > 0)
            cursor.insertBlock(QTextBlockFormat(), lineFormat);
        else
            cursor.setBlockCharFormat(lineFormat);
        for (const Run &run : lines[n])
            cursor.insertText(QString::fromUtf8(run.text), formatOf(run.language));
    }
}

WorkingState abstractIn(int primary, int secondary)
{
    WorkingState s;
    s.priLang = int16_t(primary);
    s.secLang = int16_t(std::max(secondary, 0));
    s.bilingual = secondary >= 0;
    return s;
}

const WalkCase WalkCases[] = {
    {"TheRewrittenAbstract",
     Chinese,
     English,
     {{{Chinese, "    本文研究了维生素D的作用。 "}},
      {{Chinese, ""}},
      {{Chinese, "    关键词： 维生素D；骨密度"}},
      {{English, ""}},
      {{English, "    We studied vitamin D. "}},
      {{English, ""}},
      {{English, "    Key words: vitamin D; bone density"}}},
     {{Chinese}, {Chinese}, {Chinese, true}, {English}, {English}, {English}, {English, true}}},
    // Before, the check took a pasted paragraph for English by its character set, the
    // exports for Chinese (the section before it) and spelling for no language at all.
    {"APastedParagraphIsTheLanguageOfItsScript",
     Chinese,
     English,
     {{{Chinese, "    本文研究了维生素D的作用。"}},
      {{None, "We also pasted this paragraph."}},
      {{Chinese, "    关键词： 维生素D"}}},
     {{Chinese}, {English}, {Chinese, true}}},
    {"PastedChineseAfterEnglish",
     English,
     Chinese,
     {{{English, "    We studied it."}}, {{None, "本文还研究了骨密度。"}}},
     {{English}, {Chinese}}},
    {"KanaIsJapaneseBesideChinese",
     Chinese,
     Japanese,
     {{{None, "骨密度を測定した。"}}, {{None, "测定了骨密度。"}}},
     {{Japanese}, {Chinese}}},
    {"HanIsTheAbstractsJapanese", Japanese, None, {{{None, "骨密度"}}}, {{Japanese}}},
    {"CyrillicIsRussian", Spanish, Russian, {{{None, "Результаты"}}}, {{Russian}}},
    // Before, the check took text of the Western character set for the abstract's French.
    {"LatinIsTheAbstractsLatinLanguage", Russian, French, {{{None, "Je ai vu"}}}, {{French}}},
    // Before, spelling passed over text without a language.
    {"LatinInAnAbstractWithoutOneIsEnglish", Chinese, None, {{{None, "We recieved it."}}}, {{English}}},
    {"AnEmptyLineIsInTheLanguageOfItsOwnFormat",
     Chinese,
     English,
     {{{Chinese, "    本文。"}}, {{English, ""}}, {{None, ""}}},
     {{Chinese}, {English}, {English}}},
    {"ALineTypedWithoutLettersIsThePreviousLines",
     German,
     Russian,
     {{{Russian, "    Результаты."}}, {{None, "2024, 15 %"}}, {{None, ""}}},
     {{Russian}, {Russian}, {Russian}}},
    {"TheFirstLineWithoutLettersIsThePrimaryLanguage", German, Russian, {{{None, "(1)"}}}, {{German}}},
    // Before, the exports took a line's first run even when it held only the indent.
    {"TheFirstRunWithTextDecides", Chinese, English, {{{Chinese, "    "}, {English, "English text"}}}, {{English}}},
    {"AMarkedRunWinsOverItsScript", English, None, {{{English, "    Результаты"}}}, {{English}}},
    // Before, the exports took a key-words line whose colon was deleted for a paragraph.
    {"AnEditedKeywordsLabel",
     English,
     French,
     {{{English, "    Keywords: a; b"}},
      {{English, "    Key words a; b"}},
      {{English, "KEY-WORDS:a"}},
      {{English, "    Key words"}},
      {{English, "    Key wordsmiths met."}},
      {{English, "    Keyword: a"}},
      {{French, "    Mots clés : a"}},
      {{None, "Key words: typed"}}},
     {{English, true},
      {English, true},
      {English, true},
      {English, true},
      {English},
      {English},
      {French, true},
      {English, true}}},
    {"KeywordsLabelsOfCharacterLanguages",
     Chinese,
     Japanese,
     {{{Chinese, "    关键词 锂电池"}}, {{Chinese, "    关键词锂电池"}}, {{Japanese, "    キーワード：データ"}}},
     {{Chinese, true}, {Chinese, true}, {Japanese, true}}},
};

class Walk : public testing::TestWithParam<WalkCase>
{
};

TEST_P(Walk, GivesEachLineItsLanguageAndFindsTheKeywordsLine)
{
    const WalkCase &c = GetParam();
    QTextDocument document;
    writeDocument(document, c.lines);
    const QList<AbstractLine> lines = walkAbstract(document, abstractIn(c.primary, c.secondary));
    ASSERT_EQ(size_t(lines.size()), c.expected.size());
    for (qsizetype n = 0; n < lines.size(); ++n) {
        EXPECT_EQ(lines[n].language, c.expected[size_t(n)].language) << "line " << n;
        EXPECT_EQ(lines[n].keywords, c.expected[size_t(n)].keywords) << "line " << n;
        EXPECT_EQ(lines[n].position, document.findBlockByNumber(int(n)).position()) << "line " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Walk, testing::ValuesIn(WalkCases),
                         [](const testing::TestParamInfo<WalkCase> &info) { return std::string(info.param.name); });

TEST(Walk, RunsOfALineByLanguage)
{
    QTextDocument document;
    writeDocument(document, {{{English, "We "}, {English, "saw "}, {None, "Результаты"}, {None, " 2024"}}});
    // The digits in bold: a run of their own, without a language.
    QTextCursor digits(&document);
    digits.movePosition(QTextCursor::End);
    digits.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 5);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    digits.mergeCharFormat(bold);
    QTextCursor(&document).insertText(QString(QChar::LineSeparator));
    const QList<AbstractLine> lines = walkAbstract(document, abstractIn(English, Russian));
    ASSERT_EQ(lines.size(), 1);
    // Neighbours of one language are one run; digits are the line's language.
    EXPECT_EQ(lines[0].runs, (QList<LanguageRun>{{0, 8, English}, {8, 10, Russian}, {18, 5, English}}));
    // A line break inside a line is a space, so that the words on either side stay apart.
    EXPECT_EQ(lines[0].text, QString::fromUtf8(" We saw Результаты 2024"));
}

struct KeywordsStartCase
{
    int language;
    const char *text;
    int start; ///< -1: not a key-words line
};

TEST(Walk, TheKeyWordsStartAfterTheLabelItsColonAndSpaces)
{
    const KeywordsStartCase cases[] = {
        {English, "    Key words: a; b", 15}, {English, "Key words a", 10},       {English, "Key words", 9},
        {French, "Mots-clés\u00a0: a", 12},   {Chinese, "    关键词： 锂", 9},    {Chinese, "关键词锂", 3},
        {Russian, "Ключевые слова: а", 16},   {English, "Key wordsmith", -1},     {English, "The key words: a", -1},
        {German, "Schlüsselwörter: a", 17},   {Spanish, "palabras clave: a", 16}, {None, "Key words: a", -1},
    };
    for (const KeywordsStartCase &c : cases)
        EXPECT_EQ(keywordsStart(c.language, QString::fromUtf8(c.text)), c.start) << c.text;
}

} // namespace
