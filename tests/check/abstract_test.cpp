// SPDX-License-Identifier: GPL-3.0-or-later
// Lengths against targets, key words, the key-words labels, the findings from the answers
// and how tidy's changes combine.
#include "check/answercheck.h"
#include "check/checkfixture.h"
#include "check/tidy.h"
#include "platform/core/codepage.h"

#include <gtest/gtest.h>

namespace {

TEST(KeywordsLabels, ReadAsTheirWordsInTheirCodePages)
{
    const char *const labels[LanguageCount]
        = {"\u5173\u952E\u8BCD\uFF1A",
           "Key words:",
           "Mots-cl\u00E9s\u00A0:",
           "Schl\u00FCsselw\u00F6rter:",
           "\u30AD\u30FC\u30EF\u30FC\u30C9\uFF1A",
           "\u041A\u043B\u044E\u0447\u0435\u0432\u044B\u0435 \u0441\u043B\u043E\u0432\u0430:",
           "Palabras clave:"};
    for (int row = 0; row < LanguageCount; ++row) {
        const LanguageRow &r = LanguageTable[row];
        EXPECT_EQ(utf8(CodePage::toUnicode(r.charset, r.keywordsLabel)), labels[row]) << row;
        // Each label opens a key-words line that the check recognises.
        EXPECT_TRUE(abstractLine(row, 0, QStringLiteral("    ") + QString::fromUtf8(labels[row]) + QStringLiteral(" a"))
                        .keywords)
            << row;
    }
}

struct KeywordsCase
{
    int language;
    const char *line;
    int count;
};

const KeywordsCase KeywordsCases[] = {
    {Language::English, "    Key words: parsing, grammars, methods", 3},
    {Language::English, "    Key words: parsing, grammars; methods", 2},
    {Language::English, "    Key words: herbicides; 2,4-D; 1,25-(OH)2D; soil (clay, loam)", 4},
    {Language::English, "    Key words: herbicides, 2,4-D, 1,25-(OH)2D, soil (clay, loam)", 4},
    {Language::German, "    Schl\u00FCsselw\u00F6rter: Boden; Ton, Lehm; 0,05-Grenze", 3},
    {Language::Chinese,
     "    \u5173\u952E\u8BCD\uFF1A2,4-D\uFF1B\u571F\u58E4\uFF08\u7C98\u571F\u3001\u58E4\u571F\uFF09; NDVI", 3},
    {Language::English, "    Key words: ", 0},
    {Language::English, "Key words: a,, b ,", 2},
    {Language::Chinese,
     "    \u5173\u952E\u8BCD\uFF1A \u5206\u6790\uFF1B\u8BED\u6CD5\u3001\u65B9\u6CD5\uFF0C\u6D4B\u8BD5", 4},
    {Language::Japanese, "    \u30AD\u30FC\u30EF\u30FC\u30C9\uFF1A \u89E3\u6790\u3001\u6587\u6CD5", 2},
    {Language::French, "    Mots-cl\u00E9s\u00A0: analyse ; grammaire", 2},
    {Language::Russian,
     "    \u041A\u043B\u044E\u0447\u0435\u0432\u044B\u0435 \u0441\u043B\u043E\u0432\u0430: \u0430, \u0431, \u0432, "
     "\u0433",
     4},
};

TEST(Keywords, CountedBetweenTheirSeparators)
{
    for (const KeywordsCase &c : KeywordsCases) {
        const QString line = QString::fromUtf8(c.line);
        EXPECT_EQ(keywordsOf(abstractLine(c.language, 0, line)).size(), c.count) << c.line;
        const CheckReport report = checkAbstract({abstractLine(c.language, 0, line)}, roomyTargets());
        const bool reported = std::any_of(report.findings.begin(), report.findings.end(),
                                          [](const CheckFinding &f) { return f.kind == FindingKind::Keywords; });
        EXPECT_EQ(reported, c.count < 3 || c.count > 8) << c.line;
    }
}

TEST(Keywords, TheKeywordsLineIsNotCounted)
{
    const CheckReport report
        = checkAbstract({abstractLine(Language::English, 0, QStringLiteral("    One two three.")),
                         abstractLine(Language::English, 20, QString()),
                         abstractLine(Language::English, 21, QStringLiteral("    Key words: a, b, c, d"))},
                        roomyTargets());
    ASSERT_EQ(report.lengths.size(), 1);
    EXPECT_EQ(report.lengths[0].count, 3);
}

struct LengthCase
{
    LengthTarget target;
    const char *text;
    const char *finding; // "" when within the target
};

const LengthCase LengthCases[] = {
    {{3, 0}, "One two three.", ""},
    {{3, 0}, "One two three four.", "4 words, target at most 3"},
    {{5, 2}, "One.", "1 word, target 2\u20135"},
    {{5, 2}, "One two.", ""},
};

TEST(Length, AgainstTheTarget)
{
    for (const LengthCase &c : LengthCases) {
        Targets targets = roomyTargets();
        targets[Language::German] = c.target;
        const CheckReport report = checkAbstract(oneLine(Language::German, c.text), targets);
        QString found;
        for (const CheckFinding &f : report.findings)
            if (f.kind == FindingKind::Length)
                found = f.message;
        EXPECT_EQ(utf8(found), c.finding) << c.text;
    }
    // Chinese counts characters.
    Targets targets = roomyTargets();
    targets[Language::Chinese] = {4, 0};
    const CheckReport report
        = checkAbstract(oneLine(Language::Chinese, "    \u672C\u6587\u63D0\u51FA\u4E86\u65B9\u6CD5\u3002"), targets);
    ASSERT_FALSE(report.findings.isEmpty());
    EXPECT_EQ(utf8(report.findings[0].message), "8 characters, target at most 4");
}

TEST(Findings, OrderedLanguageByLanguage)
{
    const CheckReport report = checkAbstract({abstractLine(Language::Spanish, 0, QStringLiteral("a el")),
                                              abstractLine(Language::English, 10, QStringLiteral("the the")),
                                              abstractLine(Language::Spanish, 20, QStringLiteral("de el"))},
                                             roomyTargets());
    ASSERT_EQ(report.findings.size(), 3);
    EXPECT_EQ(report.findings[0].language, Language::Spanish);
    EXPECT_EQ(report.findings[1].language, Language::Spanish);
    EXPECT_EQ(report.findings[2].language, Language::English);
    QList<CheckFinding> answers
        = {CheckFinding{Language::English, FindingKind::Skipped, QStringLiteral("q"), -1, 0, 2, {}},
           CheckFinding{Language::Spanish, FindingKind::Blank, QStringLiteral("b"), -1, 0, 1, {}}};
    orderByLanguage(answers, report.lengths);
    EXPECT_EQ(answers[0].language, Language::Spanish);
}

TEST(Tidy, OverlappingChangesKeepTheFirst)
{
    const QList<CheckFinding> findings = {
        CheckFinding{0, FindingKind::Spacing, {}, 0, 0, 0, {{2, 3, QStringLiteral("X")}}},
        CheckFinding{0, FindingKind::Spacing, {}, 0, 0, 0, {{3, 1, QStringLiteral("Y")}, {6, 0, QStringLiteral("Z")}}},
    };
    const QList<TextChange> changes = tidyChanges(findings);
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes[0].position, 6); // last first
    EXPECT_EQ(utf8(applyChanges(QStringLiteral("abcdefgh"), changes)), "abXfZgh");
}

// A library of `count` questions whose patterns hold `blanks` blanks each.
TEST(Answers, SkippedQuestionsAndEmptyBlanks)
{
    WorkingState s;
    s.priLang = Language::English;
    s.secLang = Language::French;
    s.bilingual = true;
    s.priTemplate = library(4, "We ... and ... .");
    s.secTemplate = library(4, "Nous ... .");
    s.qNo = 4;
    // 1: answered in full; 2: skipped; 3: the second English blank and the French one
    // empty, the French one where the English one is filled.
    s.priSentence[1] = "We a and b. ";
    s.secSentence[1] = "Nous c. ";
    s.records[1].blanks[1] = "a";
    s.records[1].blanks[2] = "b";
    s.records[1].blanks[3] = "c";
    s.priSentence[3] = "We a and . ";
    s.secSentence[3] = "Nous . ";
    s.records[3].blanks[1] = "a";
    s.records[3].blanks[2] = " ";
    QStringList found;
    for (const CheckFinding &f : answerFindings(s))
        found += QStringLiteral("%1 %2 %3: %4").arg(f.language).arg(kindName(f.kind)).arg(f.question).arg(f.message);
    EXPECT_EQ(found.join(u'\n').toStdString(), "1 skipped 2: question 2 \"Question number 2\": skipped\n"
                                               "1 blank 3: question 3 \"Question number 3\": blank 2 left empty\n"
                                               "2 blank 3: question 3 \"Question number 3\": "
                                               "法文第1空未填(French blank 1 is empty)");
}

TEST(Answers, NothingBeforeTheFirstRewriteOrForTheKeywordsQuestion)
{
    WorkingState s;
    s.priLang = Language::English;
    s.priTemplate = library(2, "...");
    EXPECT_TRUE(answerFindings(s).isEmpty()); // qNo 0
    s.qNo = 2;
    s.priSentence[1] = "x ";
    s.records[1].blanks[1] = "x";
    EXPECT_TRUE(answerFindings(s).isEmpty()) << "the key-words question is not judged here";
    s.priLang = 42;
    EXPECT_TRUE(answerFindings(s).isEmpty());
}

} // namespace
