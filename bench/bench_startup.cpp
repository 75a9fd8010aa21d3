// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the program from launch to its main window on the screen, beside a bare Qt
// window with an editor, each launched as a process in the start directory, turn and
// turn about. Reports the wall time and peak memory of both and their ratios.
// The xcb runs need a display: run the benchmark under xvfb-run.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Run
{
    bool ok = false;
    double seconds = 0;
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
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, elapsed.count(), double(usage.ru_maxrss) / 1024.0};
}

void startup(benchmark::State &state, const char *platform)
{
    if (std::string(platform) == "xcb" && !std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY: run under xvfb-run for the xcb figures");
        return;
    }
    Run bare;
    Run program;
    for (auto _ : state) {
        const Run b = launch(BARE_WINDOW_PROGRAM, {}, platform);
        const Run p = launch(ABSTRACTIX_PROGRAM, {"--benchmark-startup"}, platform);
        if (!b.ok || !p.ok) {
            state.SkipWithError(b.ok ? "the program did not start" : "the bare window did not start");
            return;
        }
        bare.seconds += b.seconds;
        program.seconds += p.seconds;
        bare.peakMegabytes = std::max(bare.peakMegabytes, b.peakMegabytes);
        program.peakMegabytes = std::max(program.peakMegabytes, p.peakMegabytes);
    }
    const double runs = double(state.iterations());
    state.counters["bare_ms"] = bare.seconds / runs * 1000.0;
    state.counters["program_ms"] = program.seconds / runs * 1000.0;
    state.counters["time_ratio"] = program.seconds / bare.seconds;
    state.counters["bare_MB"] = bare.peakMegabytes;
    state.counters["program_MB"] = program.peakMegabytes;
    state.counters["memory_ratio"] = program.peakMegabytes / bare.peakMegabytes;
}

BENCHMARK_CAPTURE(startup, offscreen, "offscreen")->Unit(benchmark::kMillisecond)->MinTime(5.0)->UseRealTime();
BENCHMARK_CAPTURE(startup, xcb, "xcb")->Unit(benchmark::kMillisecond)->MinTime(5.0)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
