// SPDX-License-Identifier: GPL-3.0-or-later
// Long input: the rewrite of the abstract and its check with an insertion of 10 k, 100 k
// and 1 M characters, English and Chinese. The time should grow with the length, no faster.
#include "app/abstractlines.h"
#include "check/abstractchecker.h"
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

/// `length` bytes of running text in a language's code page: sentences of varied words,
/// as a long pasted passage would be.
std::string passage(int language, size_t length)
{
    const QString sentences = language == Language::Chinese
                                  ? QString::fromUtf8("本文提出了一种快速的句法分析新方法，它简单而有效。实验表明，"
                                                      "该方法在三个数据集上均优于基线。")
                                  : QStringLiteral("This paper describes a new method for parsing sentences, which "
                                                   "is fast and simple. Experiments on three corpora show that it "
                                                   "outperforms the baselines by a wide margin. ");
    const std::string piece = CodePage::fromUnicode(LanguageTable[size_t(language)].charset, sentences).bytes;
    std::string text;
    text.reserve(length + piece.size());
    while (text.size() < length)
        text += piece;
    text.resize(length);
    // Not a half character at the end.
    if (isDoubleByte(LanguageTable[size_t(language)].charset) && text.size() % 2 == 1)
        text.pop_back();
    return text;
}

aTemplate library()
{
    aTemplate t;
    for (int n = 1; n <= 2; ++n) {
        aQuestion &q = t.questions[++t.count];
        q.text = "Question " + std::to_string(n);
        q.choices[++q.choiceCount] = "...";
    }
    return t;
}

/// An abstract of two questions whose first insertion holds the long passage.
void prepare(int language, size_t length)
{
    state = {};
    state.priLang = language;
    state.priTemplate = library();
    initRecord();
    state.priSentence[1] = passage(language, 200);
    state.priInsert[1] = passage(language, length);
    state.priSentence[2] = passage(language, 100);
    state.priKeywords = passage(language, 40);
    state.qNo = 2;
}

void BM_RewriteLongInsertion(benchmark::State &bench, int language)
{
    prepare(language, size_t(bench.range(0)));
    RichLineEditor editor;
    for (auto _ : bench)
        renderArticle(editor);
    bench.SetBytesProcessed(int64_t(bench.iterations()) * bench.range(0));
}

void BM_CheckLongInsertion(benchmark::State &bench, int language)
{
    prepare(language, size_t(bench.range(0)));
    RichLineEditor editor;
    renderArticle(editor);
    AbstractChecker checker;
    checkDocument(checker, *editor.document()); // the answers' findings and the targets, once
    for (auto _ : bench)
        benchmark::DoNotOptimize(checkDocument(checker, *editor.document()));
    bench.SetBytesProcessed(int64_t(bench.iterations()) * bench.range(0));
}

/// The wizard's question page with a sample line of the given length: shown and laid out.
void BM_QuestionWithLongSample(benchmark::State &bench)
{
    prepare(Language::English, 10);
    state.priTemplate.questions[1].samples[++state.priTemplate.questions[1].sampleCount]
        = passage(Language::English, size_t(bench.range(0)));
    RichLineEditor editor;
    QComboBox primary;
    QComboBox secondary;
    TGenerator wizard(SpellChecker::instance());
    wizard.setMainWindowControls(&editor, &primary, &secondary);
    state.qNo = 1;
    wizard.show();
    QApplication::processEvents();
    for (auto _ : bench) {
        wizard.ShowQuestion(1);
        QApplication::processEvents(); // laid out and painted
    }
    wizard.hide();
    bench.SetBytesProcessed(int64_t(bench.iterations()) * bench.range(0));
}
BENCHMARK(BM_QuestionWithLongSample)->RangeMultiplier(10)->Range(10'000, 1'000'000)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_RewriteLongInsertion, English, int(Language::English))
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RewriteLongInsertion, Chinese, int(Language::Chinese))
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckLongInsertion, English, int(Language::English))
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckLongInsertion, Chinese, int(Language::Chinese))
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Unit(benchmark::kMillisecond);

} // namespace
