// Peak memory of the built game as a player runs it, each in a child process
// (the peak resident set the kernel reports for it): a fresh install played
// headless through the prologue to the home, and an hour at home headless
// (virtual time). Beside them the game in a window at home on the software
// renderer, which needs a display (run the benchmarks under `xvfb-run -a`;
// without one it is skipped): its peak memory and the share of a core it
// takes while nobody touches it.

#include "child_process.h"

#include <benchmark/benchmark.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

using glowup::bench::Scratch;

// The prologue read by taps to its picture pages, the six taps that end it,
// and the home it opens.
constexpr const char* kPrologueScript =
    "wait 7\n"
    "tap-until 320 300 bg/opBg\n"
    "wait 1\n"
    "tap 320 300\nwait 0.6\ntap 320 300\nwait 0.6\ntap 320 300\nwait 0.6\n"
    "tap 320 300\nwait 0.6\ntap 320 300\nwait 0.6\ntap 320 300\n"
    "wait 2\n"
    "expect-state runningScene TopScene\n";

// A player past the opening and the tutorial: the launch goes home.
constexpr const char* kAtHomeStore =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<plist version=\"1.0\"><dict>\n"
    "<key>show_opening</key><true/>\n"
    "<key>show_opening_talk</key><true/>\n"
    "<key>tutorial_end</key><true/>\n"
    "</dict></plist>\n";

constexpr const char* kHourAtHomeScript =
    "wait 8\n"
    "expect-state runningScene TopScene\n"
    "wait 3600\n"
    "expect-state runningScene TopScene\n";

double megabytes(long kb) {
    return static_cast<double>(kb) / 1024.0;
}

// Runs the headless replay of `script` from a fresh data folder, or one
// holding `store`, once an iteration; `peak_mb` is the highest peak.
void peakOfReplay(benchmark::State& state, const char* script, const char* store) {
    const Scratch scratch;
    const std::string scriptPath = scratch.write("script.txt", script);
    long peakKb = 0;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string data = "data" + std::to_string(run++);
        if (store != nullptr) {
            scratch.write(data + "/store.plist", store);
        }
        state.ResumeTiming();
        const glowup::bench::ChildRun child = glowup::bench::runChild(
            glowup::bench::headlessReplay(scriptPath, (scratch.path() / data).string()));
        peakKb = std::max(peakKb, child.peakRssKb);
    }
    state.counters["peak_mb"] = megabytes(peakKb);
}

void BM_PeakMemoryHeadlessPrologue(benchmark::State& state) {
    peakOfReplay(state, kPrologueScript, nullptr);
}

void BM_PeakMemoryHeadlessHourAtHome(benchmark::State& state) {
    peakOfReplay(state, kHourAtHomeScript, kAtHomeStore);
}

// CPU seconds (user and system) the process has used so far.
double cpuSeconds(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(in, text);
    // Fields after the command name, which is in parentheses and may hold spaces.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    unsigned long long utime = 0;
    unsigned long long stime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14) {
            utime = std::stoull(field);
        } else if (i == 15) {
            stime = std::stoull(field);
            break;
        }
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The process's peak resident set so far (VmHWM), in kB.
long peakRssKb(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return 0;
}

// The game in a window at home, left alone: after the launch settles, the
// share of one core it uses over kIdleSeconds, and its peak memory.
void BM_WindowIdleAtHome(benchmark::State& state) {
    constexpr auto kSettle = std::chrono::seconds(8);
    constexpr double kIdleSeconds = 20.0;
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs a display: run under xvfb-run -a");
        return;
    }
    const Scratch scratch;
    scratch.write("data/store.plist", kAtHomeStore);
    double cpuShare = 0;
    long peakKb = 0;
    for (auto _ : state) {
        const int pid = glowup::bench::spawnChild(
            {GLOWUP_BENCH_GAME, "--data-dir", (scratch.path() / "data").string(), "--seed", "1"},
            {"SDL_VIDEODRIVER=x11", "SDL_RENDER_DRIVER=software", "SDL_AUDIODRIVER=dummy"});
        std::this_thread::sleep_for(kSettle);
        const double before = cpuSeconds(pid);
        std::this_thread::sleep_for(std::chrono::duration<double>(kIdleSeconds));
        cpuShare = (cpuSeconds(pid) - before) / kIdleSeconds;
        peakKb = peakRssKb(pid);
        kill(pid, SIGTERM);
        glowup::bench::waitChild(pid, GLOWUP_BENCH_GAME);
    }
    state.counters["cpu_pct"] = cpuShare * 100.0;
    state.counters["peak_mb"] = megabytes(peakKb);
}

}  // namespace

BENCHMARK(BM_PeakMemoryHeadlessPrologue)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PeakMemoryHeadlessHourAtHome)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WindowIdleAtHome)->Unit(benchmark::kSecond)->Iterations(1);
