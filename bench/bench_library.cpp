// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a large question library beside a plain read of the same bytes, to see what
// descrambling and the line grammar cost on top of the file and line reading.
#include "data/library.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

// A pattern line of about `bytes` bytes: words, blanks and choice lists.
std::string longPattern(size_t bytes)
{
    std::string pattern = "Choice 1";
    while (pattern.size() < bytes)
        pattern += " This paper ( describes / presents / proposes ) a new ... for the ... of";
    return pattern;
}

/// Every question full: 16 questions of 4 samples of 2 KB and 10 patterns of 30 KB, about 5 MB.
const std::string &largeLibrary()
{
    static const std::string bytes = [] {
        TextLineWriter writer;
        writer.writeLine(scrambleLine("Benchmark version 1"));
        const std::string sample = "Sample: " + std::string(2000, 's');
        const std::string pattern = longPattern(30000);
        for (int q = 1; q <= MaxQuestions; ++q) {
            writer.writeLine(scrambleLine("Question " + std::to_string(q) + " What does the paper do?"));
            for (int s = 1; s <= MaxSamples; ++s)
                writer.writeLine(scrambleLine(sample));
            for (int c = 1; c <= MaxChoices; ++c)
                writer.writeLine(scrambleLine(pattern));
        }
        return writer.bytes();
    }();
    return bytes;
}

/// The large library on disk for as long as the benchmarks run.
class LibraryFile
{
public:
    LibraryFile()
        : m_path(std::filesystem::temp_directory_path() / "abstractix-bench-library.lib")
    {
        std::ofstream(m_path, std::ios::binary) << largeLibrary();
    }
    ~LibraryFile() { std::filesystem::remove(m_path); }
    const std::filesystem::path &path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

const std::filesystem::path &libraryPath()
{
    static const LibraryFile file;
    return file.path();
}

void countBytes(benchmark::State &state)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(largeLibrary().size()));
}

void ReadFileBytes(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readFileBytes(libraryPath()));
    countBytes(state);
}

void ReadFileLines(benchmark::State &state)
{
    for (auto _ : state) {
        const std::string bytes = readFileBytes(libraryPath()).value_or(std::string{});
        TextLineReader reader(bytes);
        while (!reader.atEnd())
            benchmark::DoNotOptimize(reader.readLine());
    }
    countBytes(state);
}

void LoadLibraryFromMemory(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(loadLibrary(largeLibrary()));
    countBytes(state);
}

void LoadLibraryFile(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(loadLibraryFile(libraryPath()));
    countBytes(state);
}

BENCHMARK(ReadFileBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadFileLines)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLibraryFromMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLibraryFile)->Unit(benchmark::kMillisecond);

} // namespace
