// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the program from launch to its main window on the screen, beside a bare Qt
// window with an editor (and, as the second yardstick, the same window with a Chinese
// menu caption), each launched as a process in the start directory, turn and turn about.
// Reports the median wall time and peak memory of both and their ratios.
// The xcb runs need a display: run the benchmark under xvfb-run.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Run
{
    bool ok = false;
    double seconds = 0;
    double cpuSeconds = 0; ///< user and system time: what the launch cost, less the waits
    double peakMegabytes = 0;
};

/// Starts `program` with `arguments` on the Qt platform `platform` in the start
/// directory and waits for it to end.
Run launch(const char *program, const std::vector<std::string> &arguments, const char *platform)
{
    std::vector<char *> argv{const_cast<char *>(program)};
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        if (chdir(ABSTRACTIX_START_DIR) != 0)
            _exit(126);
        setenv("QT_QPA_PLATFORM", platform, 1);
        execv(program, argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child)
        return {};
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, elapsed.count(),
            seconds(usage.ru_utime) + seconds(usage.ru_stime), double(usage.ru_maxrss) / 1024.0};
}

/// The middle value: a launch that another process slowed down does not shift it.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// The program against the bare window started with `bareArguments`.
void startup(benchmark::State &state, const char *platform, const std::vector<std::string> &bareArguments)
{
    if (std::string(platform) == "xcb" && !std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY: run under xvfb-run for the xcb figures");
        return;
    }
    std::vector<double> bareSeconds, programSeconds, bareCpu, programCpu, bareMegabytes, programMegabytes;
    for (auto _ : state) {
        const Run bare = launch(BARE_WINDOW_PROGRAM, bareArguments, platform);
        const Run program = launch(ABSTRACTIX_PROGRAM, {"--benchmark-startup"}, platform);
        if (!bare.ok || !program.ok) {
            state.SkipWithError(bare.ok ? "the program did not start" : "the bare window did not start");
            return;
        }
        bareSeconds.push_back(bare.seconds);
        programSeconds.push_back(program.seconds);
        bareCpu.push_back(bare.cpuSeconds);
        programCpu.push_back(program.cpuSeconds);
        bareMegabytes.push_back(bare.peakMegabytes);
        programMegabytes.push_back(program.peakMegabytes);
    }
    // Medians of the launches; the ratios are the goals' measures.
    state.counters["bare_ms"] = median(bareSeconds) * 1000.0;
    state.counters["program_ms"] = median(programSeconds) * 1000.0;
    state.counters["time_ratio"] = median(programSeconds) / median(bareSeconds);
    state.counters["bare_cpu_ms"] = median(bareCpu) * 1000.0;
    state.counters["program_cpu_ms"] = median(programCpu) * 1000.0;
    state.counters["cpu_ratio"] = median(programCpu) / median(bareCpu);
    state.counters["bare_MB"] = median(bareMegabytes);
    state.counters["program_MB"] = median(programMegabytes);
    state.counters["memory_ratio"] = median(programMegabytes) / median(bareMegabytes);
}

// Each yardstick on each platform: the bare editor window, and the fair one that shows
// Chinese as the program's menu does.
[[maybe_unused]] const bool Registered = [] {
    const std::vector<std::pair<std::string, std::vector<std::string>>> yardsticks{
        {"", {}}, {"_chinese_menu", {"--chinese-menu"}}};
    for (const char *platform : {"offscreen", "xcb"})
        for (const auto &[suffix, arguments] : yardsticks)
            benchmark::RegisterBenchmark(("startup/" + std::string(platform) + suffix).c_str(), startup, platform,
                                         arguments)
                ->Unit(benchmark::kMillisecond)
                ->MinTime(5.0)
                ->UseRealTime();
    return true;
}();

} // namespace

BENCHMARK_MAIN();
