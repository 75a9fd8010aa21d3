// SPDX-License-Identifier: GPL-3.0-or-later
// The two languages of an abstract against each other: numbers, key words and headings,
// question by question where the rewrite's sentences stand, else paragraph by paragraph.
#include "check/abstractchecker.h"
#include "check/checkfixture.h"
#include "check/parallel.h"
#include "platform/core/codepage.h"

#include <gtest/gtest.h>

namespace {

// The lines of an abstract as the editor holds them, one block each.
QList<AbstractLine> abstract(std::initializer_list<std::pair<int, const char *>> lines)
{
    QList<AbstractLine> result;
    int position = 0;
    for (const auto &[language, text] : lines) {
        result += abstractLine(language, position, QString::fromUtf8(text));
        position += int(result.back().text.size()) + 1;
    }
    return result;
}

QString placed(const QList<AbstractLine> &lines, int position, int length)
{
    for (const AbstractLine &line : lines)
        if (position >= line.position && position <= line.position + line.text.size())
            return line.text.mid(position - line.position, length);
    return QStringLiteral("<nowhere>");
}

// "message [first place] [other place]" per finding.
std::string described(const QList<AbstractLine> &lines, const QList<CheckFinding> &findings)
{
    QStringList parts;
    for (const CheckFinding &f : findings) {
        EXPECT_EQ(f.kind, FindingKind::Parallel);
        EXPECT_TRUE(f.fixes.isEmpty()) << "either language may be the one to change";
        parts
            += QStringLiteral("%1 [%2] [%3]")
                   .arg(f.message, placed(lines, f.position, f.length), placed(lines, f.otherPosition, f.otherLength));
    }
    return parts.join(u'\n').toStdString();
}

std::string parallelOf(std::initializer_list<std::pair<int, const char *>> lines, const WorkingState *answers = nullptr)
{
    const QList<AbstractLine> text = abstract(lines);
    return described(text, checkParallel(text, answers));
}

TEST(Parallel, NumbersAgreeWhateverTheNotation)
{
    EXPECT_EQ(parallelOf({{Language::Chinese, "    共纳入2347例患者，有效率为83.5%（95%CI：1.21～2.17，P＜0.05）。"
                                              "于2019年完成三个中心的随访。"},
                          {Language::French, "    2 347 patients ont été inclus ; le taux était de 83,5 % (IC à 95 % : "
                                             "1,21 à 2,17 ; p < 0,05). Le suivi de 3 centres a pris fin en 2019."}}),
              "");
}

TEST(Parallel, AChangedNumberNamesBothPlaces)
{
    EXPECT_EQ(parallelOf({{Language::Chinese, "    共纳入120例患者，随访12个月。"},
                          {Language::English, "    We included 210 patients, followed for 12 months."}}),
              "120 in 中文 but 210 in English [120] [210]");
    // A number that the other language lacks names the other paragraph.
    EXPECT_EQ(parallelOf({{Language::English, "    We included 120 patients."},
                          {Language::German, "    Wir schlossen 120 Patienten ein, davon 45 Frauen."}}),
              "45 in Deutsch is missing in English [45] [    We included 120 patients.]");
}

TEST(Parallel, WhatMustNotAgreeIsFound)
{
    EXPECT_EQ(parallelOf({{Language::English, "    Data from 2019 were used; the ratio was 1:3."},
                          {Language::English, ""},
                          {Language::French, "    Les données de 2 019 patients ; le rapport était de 1/3."}}),
              "2019 in English but 2 019 in Français [2019] [2 019]\n1:3 in English but 1/3 in Français [1:3] [1/3]");
}

TEST(Parallel, OrdinalsAndNumberWordsRaiseNoAlarm)
{
    EXPECT_EQ(parallelOf({{Language::Chinese, "    第1阶段纳入三个中心。"},
                          {Language::English, "    The first phase included 3 centres."}}),
              "");
    EXPECT_EQ(parallelOf({{Language::German, "    Am 3. Tag wurden drei Proben entnommen."},
                          {Language::Spanish, "    El tercer día se tomaron 3 muestras."}}),
              "");
}

TEST(Parallel, KeywordCountsMustAgree)
{
    EXPECT_EQ(
        parallelOf({{Language::Chinese, "    摘要。"},
                    {Language::Chinese, "    关键词：深度学习；图像分割；医学影像"},
                    {Language::English, "    Abstract."},
                    {Language::English, "    Keywords: deep learning; image segmentation"}}),
        "3 key words in 中文 but 2 in English [深度学习；图像分割；医学影像] [deep learning; image segmentation]");
}

TEST(Parallel, AHeadingInOneLanguageOnly)
{
    EXPECT_EQ(parallelOf({{Language::Chinese, "    目的：评价疗效。方法：随机对照试验。结果：有效。"},
                          {Language::English,
                           "    Objective: To evaluate the effect. This was a randomized trial. Results: It worked."}}),
              "heading “方法：” in 中文 has no counterpart in English [方法：] [    Objective: To evaluate the "
              "effect. This was a randomized trial. Results: It worked.]");
    EXPECT_EQ(parallelOf({{Language::French, "    Objectif : évaluer. Méthodes : essai. Résultats : efficace."},
                          {Language::German, "    Ziel: bewerten. Methoden: Studie. Ergebnisse: wirksam."}}),
              "");
}

TEST(Parallel, OneLanguageHasNothingToCompare)
{
    EXPECT_EQ(parallelOf({{Language::English, "    We included 120 patients."}}), "");
}

// Two questions whose numbers trade places: the same numbers in each paragraph, but not in
// each question.
struct TwoQuestions
{
    WorkingState s;

    TwoQuestions()
    {
        s.bilingual = true;
        s.priLang = Language::Chinese;
        s.secLang = Language::English;
        s.priTemplate = library(3, "...");
        s.secTemplate = library(3, "...");
        s.qNo = 2;
        s.priSentence[1] = gbk("共纳入120例患者。");
        s.priSentence[2] = gbk("随访80天。");
        s.secSentence[1] = "We included 80 patients.";
        s.secSentence[2] = "Follow-up lasted 120 days.";
    }

    static std::string gbk(const char *text)
    {
        return CodePage::fromUnicode(GB2312_CHARSET, QString::fromUtf8(text)).bytes;
    }
};

TEST(Parallel, QuestionByQuestionWhileTheSentencesStandAsWritten)
{
    const TwoQuestions answers;
    const auto lines = {std::pair{int(Language::Chinese), "    共纳入120例患者。随访80天。"},
                        std::pair{int(Language::English), "    We included 80 patients. Follow-up lasted 120 days."}};
    EXPECT_EQ(parallelOf(lines), "") << "the paragraphs hold the same numbers";
    EXPECT_EQ(parallelOf(lines, &answers.s), "120 in 中文 but 80 in English (question 1) [120] [80]\n"
                                             "80 in 中文 but 120 in English (question 2) [80] [120]");
    // Once a sentence is changed by hand, its question's place is no longer known.
    EXPECT_EQ(parallelOf({{Language::Chinese, "    共纳入120例患者。随访时间为80天。"},
                          {Language::English, "    We included 80 patients. Follow-up lasted 120 days."}},
                         &answers.s),
              "");
}

TEST(Parallel, TheCheckerReportsThem)
{
    AbstractChecker checker;
    WorkingState s;
    const QList<AbstractLine> lines = abstract(
        {{Language::Chinese, "    共纳入120例患者。"}, {Language::English, "    We included 121 patients."}});
    const CheckReport &report = checker.check(lines, 0, s);
    const auto parallel = std::count_if(report.findings.begin(), report.findings.end(),
                                        [](const CheckFinding &f) { return f.kind == FindingKind::Parallel; });
    EXPECT_EQ(parallel, 1);
    EXPECT_TRUE(checker.fixes().isEmpty());
}

} // namespace
