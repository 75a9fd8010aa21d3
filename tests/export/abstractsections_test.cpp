// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/languagetable.h"
#include "export/abstractsections.h"

#include <gtest/gtest.h>

namespace {

using namespace Language; // the rows of the language table by name

const QList<AbstractSection> TwoLanguages = {
    {Chinese,
     {QString::fromUtf8("本文研究了维生素D的作用。")},
     QString::fromUtf8("关键词："),
     QString::fromUtf8("维生素D；骨密度")},
    {English, {u"We studied vitamin D."_qs}, u"Key words:"_qs, u"vitamin D; bone density"_qs},
};

TEST(LatexExport, OneAbstractEnvironmentPerLanguageWithItsKeywordsLine)
{
    EXPECT_EQ(abstractAsLatex(TwoLanguages),
              QString::fromUtf8("% Chinese\n"
                                "\\begin{abstract}\n"
                                "本文研究了维生素D的作用。\n"
                                "\\end{abstract}\n"
                                "\\noindent\\textbf{关键词：} 维生素D；骨密度\n"
                                "\n"
                                "% English\n"
                                "\\begin{abstract}\n"
                                "We studied vitamin D.\n"
                                "\\end{abstract}\n"
                                "\\noindent\\textbf{Key words:} vitamin D; bone density\n"));
}

struct EscapeCase
{
    const char *text;
    const char *latex;
    const char *markdown;
};

class SpecialCharacters : public testing::TestWithParam<EscapeCase>
{
};

TEST_P(SpecialCharacters, AreEscaped)
{
    const QList<AbstractSection> section = {{French, {QString::fromUtf8(GetParam().text)}, {}, {}}};
    EXPECT_EQ(abstractAsLatex(section), QString::fromUtf8("% French\n\\begin{abstract}\n%1\n\\end{abstract}\n")
                                            .arg(QString::fromUtf8(GetParam().latex)));
    EXPECT_EQ(abstractAsMarkdown(section),
              QString::fromUtf8("## French\n\n%1\n\n").arg(QString::fromUtf8(GetParam().markdown)));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SpecialCharacters,
    testing::Values(
        EscapeCase{"50 % de 10 $ & #3 a_b {x}", "50 \\% de 10 \\$ \\& \\#3 a\\_b \\{x\\}",
                   "50 % de 10 $ & \\#3 a\\_b {x}"},
        EscapeCase{"C:\\dir ~ x^2", "C:\\textbackslash{}dir \\textasciitilde{} x\\textasciicircum{}2",
                   "C:\\\\dir ~ x^2"},
        // A no-break space stays unbreakable in LaTeX.
        EscapeCase{"Objectif\u00a0: l’effet", "Objectif~: l’effet", "Objectif\u00a0: l’effet"},
        EscapeCase{"*bold* `code` [link] <tag>", "*bold* `code` [link] <tag>",
                   "\\*bold\\* \\`code\\` \\[link\\] \\<tag\\>"},
        EscapeCase{"- not a list", "- not a list", "\\- not a list"},
        // What opens a line makes a list, a rule or a code block of it in Markdown.
        EscapeCase{"1. Background is short.", "1. Background is short.", "1\\. Background is short."},
        EscapeCase{"2024) was a dry year", "2024) was a dry year", "2024\\) was a dry year"},
        EscapeCase{"+ and more", "+ and more", "\\+ and more"}, EscapeCase{"* note", "* note", "\\* note"},
        EscapeCase{"# 1", "\\# 1", "\\# 1"}, EscapeCase{"> 5 mg", "> 5 mg", "\\> 5 mg"},
        EscapeCase{"~~~ waves", "\\textasciitilde{}\\textasciitilde{}\\textasciitilde{} waves", "\\~~~ waves"},
        // Inside a line the same marks are plain text.
        EscapeCase{"In 2024. 1. Then - and + 3)", "In 2024. 1. Then - and + 3)", "In 2024. 1. Then - and + 3)"},
        EscapeCase{"1.5 mg was given", "1.5 mg was given", "1.5 mg was given"}));

TEST(MarkdownExport, AHeadingPerLanguage)
{
    EXPECT_EQ(abstractAsMarkdown(TwoLanguages), QString::fromUtf8("## Chinese\n\n"
                                                                  "本文研究了维生素D的作用。\n\n"
                                                                  "**关键词：** 维生素D；骨密度\n"
                                                                  "\n"
                                                                  "## English\n\n"
                                                                  "We studied vitamin D.\n\n"
                                                                  "**Key words:** vitamin D; bone density\n"));
}

} // namespace
