// SPDX-License-Identifier: GPL-3.0-or-later
// Spelling: loading a language's dictionaries, and checking a sixteen-sentence English and
// Russian abstract again after one typed character, as the editor does while the user types.
#include "data/languagetable.h"
#include "spelling/spellchecker.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

using namespace Language; // the rows of the language table by name

const char *const EnglishSentences[] = {
    "Type 2 diabetes affects more than 400 million adults worldwide and is a leading cause of kidney failure.",
    "However, little is known about the long-term effects of these drugs on bone density in older women.",
    "The aim of this study was to evaluate the effect of vitamin D supplementation on bone density.",
    "The study population comprised 312 patients with chronic heart failure from three university hospitals.",
};

const char *const RussianSentences[] = {
    "Сахарный диабет второго типа поражает более 400 миллионов взрослых во всём мире.",
    "Однако долгосрочное влияние этих препаратов на плотность костной ткани изучено мало.",
    "Целью исследования была оценка влияния витамина D на плотность костной ткани.",
    "В исследование были включены 312 пациентов с хронической сердечной недостаточностью.",
};

template <size_t N> QString paragraph(const char *const (&sentences)[N])
{
    QString text = QStringLiteral("    ");
    for (int question = 0; question < 16; ++question)
        text += QString::fromUtf8(sentences[question % N]) + u' ';
    return text;
}

void waitUntilLoaded(SpellChecker &checker, int language)
{
    checker.load(language);
    while (checker.status(language) == SpellChecker::Status::Loading)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void BM_LoadDictionary(benchmark::State &bench, int language)
{
    for (auto _ : bench) {
        SpellChecker checker;
        QElapsedTimer timer;
        timer.start();
        waitUntilLoaded(checker, language);
        bench.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (checker.status(language) != SpellChecker::Status::Ready)
            bench.SkipWithError("dictionary not installed");
    }
}
BENCHMARK_CAPTURE(BM_LoadDictionary, english_us_and_gb, English)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_LoadDictionary, russian, Russian)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Each round types one more letter into a word of the English paragraph, then both
// paragraphs are checked whole; words met before are judged from the cache.
void BM_CheckAfterTypedCharacter(benchmark::State &bench)
{
    SpellChecker checker;
    waitUntilLoaded(checker, English);
    waitUntilLoaded(checker, Russian);
    QString english = paragraph(EnglishSentences);
    const QString russian = paragraph(RussianSentences);
    const qsizetype typedAt = english.indexOf(u"density") + 7;
    checker.misspelled(English, english);
    checker.misspelled(Russian, russian);
    int typed = 0;
    for (auto _ : bench) {
        english.insert(typedAt, QChar(u'a' + typed++ % 26));
        benchmark::DoNotOptimize(checker.misspelled(English, english));
        benchmark::DoNotOptimize(checker.misspelled(Russian, russian));
    }
}
BENCHMARK(BM_CheckAfterTypedCharacter)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
