// SPDX-License-Identifier: GPL-3.0-or-later
// Abbreviations defined and used in the right order, and reference marks, in the
// languages' own brackets.
#include "check/abbreviations.h"
#include "check/checkfixture.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    int language;
    const char *text;
    const char *findings; // "message [place]" lines
};

std::string described(const QList<AbstractLine> &lines, const QList<CheckFinding> &findings)
{
    QStringList parts;
    for (const CheckFinding &f : findings)
        parts += QStringLiteral("%1 [%2]").arg(f.message, lines[0].text.mid(f.position, f.length));
    return parts.join(u'\n').toStdString();
}

const Case AbbreviationCases[] = {
    {Language::English, "The normalized difference vegetation index (NDVI) rose; NDVI fell later.", ""},
    {Language::English, "The index (NDVI) rose.", "\"NDVI\" is defined but never used again [NDVI]"},
    {Language::English, "NDVI rose. The normalized difference vegetation index (NDVI) fell.",
     "\"NDVI\" is used before it is defined [NDVI]"},
    {Language::Chinese, "归一化植被指数（NDVI）上升，NDVI随后下降。", ""},
    {Language::Chinese, "归一化植被指数（NDVI）上升。", "\"NDVI\" is defined but never used again [NDVI]"},
    {Language::Russian, "Всемирная организация здравоохранения (ВОЗ) рекомендует; ВОЗ считает.", ""},
    {Language::English, "Messenger RNA (mRNA) was measured in mRNA-rich cells.",
     "\"mRNA\" is defined but never used again [mRNA]"},
    // Part of a longer word is no use; brackets around figures or words are no definition.
    {Language::English, "Low-dose aspirin (LDA) in LDAX.", "\"LDA\" is defined but never used again [LDA]"},
    {Language::English, "Patients (n = 120) and controls (Table 1) (2019).", ""},
};

TEST(Abbreviations, DefinedThenUsed)
{
    for (const Case &c : AbbreviationCases) {
        const QList<AbstractLine> lines = oneLine(c.language, c.text);
        EXPECT_EQ(described(lines, checkAbbreviations(lines)), c.findings) << c.text;
    }
}

TEST(Abbreviations, TheKeywordsLineIsLeftOut)
{
    QList<AbstractLine> lines = oneLine(Language::English, "Land cover (NDVI) was mapped.");
    lines += abstractLine(Language::English, 40, QStringLiteral("Keywords: NDVI; land cover; remote sensing"));
    ASSERT_TRUE(lines.back().keywords);
    EXPECT_EQ(checkAbbreviations(lines).size(), 1);
}

const Case CitationCases[] = {
    {Language::English, "As shown before [12], it works [1, 3] and [4\u20136].",
     "reference mark \"[12]\": an abstract is read without the paper's references [[12]]\n"
     "reference mark \"[1, 3]\": an abstract is read without the paper's references [[1, 3]]\n"
     "reference mark \"[4\u20136]\": an abstract is read without the paper's references [[4\u20136]]"},
    {Language::English, "As (Smith et al., 2019) showed.",
     "reference mark \"(Smith et al., 2019)\": an abstract is read without the paper's references [(Smith et al., "
     "2019)]"},
    {Language::German, "Wie (M\u00FCller und Schmidt 2018) zeigten.",
     "reference mark \"(M\u00FCller und Schmidt 2018)\": an abstract is read without the paper's references "
     "[(M\u00FCller und Schmidt 2018)]"},
    {Language::Chinese, "已有研究［3］表明（张三等，2019）。",
     "reference mark \"［3］\": an abstract is read without the paper's references [［3］]\n"
     "reference mark \"（张三等，2019）\": an abstract is read without the paper's references [（张三等，2019）]"},
    // Not marks: a year in brackets, a confidence interval, a unit.
    {Language::English, "Data (2019) gave 1.2 [0.9, 1.5] in (Table 2) mmol [L].", ""},
};

TEST(Citations, MarksAreFound)
{
    for (const Case &c : CitationCases) {
        const QList<AbstractLine> lines = oneLine(c.language, c.text);
        EXPECT_EQ(described(lines, checkCitations(lines)), c.findings) << c.text;
    }
}

} // namespace
