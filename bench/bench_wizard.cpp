// SPDX-License-Identifier: GPL-3.0-or-later
// The wizard's page change (Next: read back, rewrite the abstract, lay out the next page)
// and the rewrite of a sixteen-question two-language abstract.
#include "data/languagetable.h"
#include "data/state.h"
#include "platform/core/codepage.h"
#include "platform/widgets/richlineeditor.h"
#include "spelling/spellchecker.h"
#include "wizard/article.h"
#include "wizard/generator.h"

#include <QApplication>
#include <QComboBox>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace Language; // the rows of the language table by name

std::string repeat(const std::string &piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

aTemplate library(const std::string &pattern)
{
    aTemplate t;
    for (int n = 1; n <= MaxQuestions; ++n) {
        aQuestion &q = t.questions[++t.count];
        q.text = "What does question " + std::to_string(n) + " ask about the paper?";
        q.samples[++q.sampleCount] = "This paper describes a new method for parsing.";
        q.samples[++q.sampleCount] = "The method is fast and simple.";
        q.choices[++q.choiceCount] = pattern;
        q.choices[++q.choiceCount] = "The subject of this paper is ... .";
    }
    return t;
}

/// Clicks Next on the wizard question after question, starting over at question 1
/// (untimed) before the last one.
void pageChanges(benchmark::State &bench, const std::string &pattern)
{
    state = {};
    state.priLang = English;
    state.priTemplate = library(pattern);
    initRecord();
    for (int q = 1; q <= MaxQuestions; ++q) {
        for (int k = 1; k <= MaxBlanks; ++k)
            state.records[q].blanks[k] = "answer " + std::to_string(k);
    }
    RichLineEditor editor;
    QComboBox primary;
    QComboBox secondary;
    TGenerator wizard(SpellChecker::instance());
    wizard.setMainWindowControls(&editor, &primary, &secondary);
    wizard.show();
    QApplication::processEvents();

    for (auto _ : bench) {
        if (state.qNo >= MaxQuestions - 1) {
            bench.PauseTiming();
            state.qNo = 1;
            wizard.ShowQuestion(1);
            QApplication::processEvents();
            bench.ResumeTiming();
        }
        wizard.clickNext();
        QApplication::processEvents(); // the new page is laid out and painted
    }
    wizard.hide();
}

void BM_PageChange_Typical(benchmark::State &bench)
{
    pageChanges(bench, "This paper ( describes / presents / proposes ) a new ... for ... , which is ... .");
}
BENCHMARK(BM_PageChange_Typical)->Unit(benchmark::kMicrosecond);

void BM_PageChange_Full(benchmark::State &bench)
{
    // 64 labels, 32 blanks and 10 lists: everything the pools can place.
    const std::string pattern = repeat("word ( one / two / three ) more ... ", 10) + repeat("and ... ", 22)
                                + repeat(std::string(40, 'w') + " ", 64 - 10 - 22);
    pageChanges(bench, pattern);
}
BENCHMARK(BM_PageChange_Full)->Unit(benchmark::kMicrosecond);

void BM_RewriteAbstract_16Bilingual(benchmark::State &bench)
{
    state = {};
    state.bilingual = true;
    state.priLang = English;
    state.secLang = Chinese;
    state.priTemplate = library("...");
    state.secTemplate = library("...");
    const std::string chinese
        = CodePage::fromUnicode(GB2312_CHARSET, QString::fromUtf8("本文提出了一种快速的句法分析新方法，它简单而有效。"))
              .bytes;
    for (int q = 1; q <= MaxQuestions; ++q) {
        state.priSentence[q] = "This paper describes a new method for parsing sentences, which is fast and simple. ";
        state.secSentence[q] = chinese;
        if (q % 4 == 0) {
            state.priInsert[q] = "Moreover,";
            state.secInsert[q] = chinese;
        }
    }
    state.priKeywords = "parsing, grammars, methods";
    state.secKeywords = chinese;
    state.qNo = MaxQuestions;
    RichLineEditor editor;
    for (auto _ : bench)
        renderArticle(editor);
}
BENCHMARK(BM_RewriteAbstract_16Bilingual)->Unit(benchmark::kMicrosecond);

} // namespace
