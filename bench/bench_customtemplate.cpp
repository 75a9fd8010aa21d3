// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a custom template of 20 MB on one line, as Open template does: the file is read
// from its start only, and the message quotes the start of its first line. Goals: median
// under 100 ms, peak memory under 10 MB above opening an empty file.
#include "app/documentfiles.h"
#include "data/customtemplate.h"
#include "data/languagetable.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <sys/resource.h>

namespace {

/// The process's peak resident memory so far, in kilobytes.
long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

/// Opens `fileName` as Open template does; the message's length, or 0 when it opened.
qsizetype openTemplate(const std::string &fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    try {
        readCustomTemplate(in);
    } catch (const CustomTemplateError &error) {
        return templateProblem(QStringLiteral("huge.ini"), error, GB2312_CHARSET).size();
    }
    return 0;
}

void OpenHugeOneLineTemplate(benchmark::State &state)
{
    QTemporaryDir dir;
    const std::string empty = QDir(dir.path()).filePath(QStringLiteral("empty.ini")).toStdString();
    const std::string huge = QDir(dir.path()).filePath(QStringLiteral("huge.ini")).toStdString();
    std::ofstream(empty, std::ios::binary).flush();
    {
        // Written a block at a time, so that writing it raises no peak of its own.
        std::ofstream out(huge, std::ios::binary);
        const std::string block(64 * 1024, '\xD2');
        for (size_t written = 0; written < 20u * 1024 * 1024; written += block.size())
            out.write(block.data(), std::streamsize(block.size()));
    }
    benchmark::DoNotOptimize(openTemplate(empty));
    const long beforeHuge = peakKilobytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(openTemplate(huge));
    state.counters["peak_kb_above_empty_open"] = double(peakKilobytes() - beforeHuge);
}

} // namespace

BENCHMARK(OpenHugeOneLineTemplate)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

BENCHMARK_MAIN();
