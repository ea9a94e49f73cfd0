// Launch to the first frame, as a player waits for it: the built game started
// headless in a child process on a fresh data folder, with a script that
// quits right after the first frame (`wait 0`), timed from the start of the
// child to its exit; beside it the bare SDL start of the same kind
// (bare_sdl_start.h), also a child process.

#include "bare_sdl_start.h"
#include "child_process.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using glowup::bench::runChild;

void BM_LaunchToFirstFrame(benchmark::State& state) {
    const glowup::bench::Scratch scratch;
    const std::string script = scratch.write("first_frame.txt", "wait 0\n");
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh install every time: no store, no saved state.
        const std::string data = (scratch.path() / ("data" + std::to_string(run++))).string();
        state.ResumeTiming();
        runChild(glowup::bench::headlessReplay(script, data));
    }
}

void BM_BareSdlStart(benchmark::State& state) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    for (auto _ : state) {
        runChild({self, glowup::bench::kBareSdlStartFlag});
    }
}

}  // namespace

BENCHMARK(BM_LaunchToFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSdlStart)->Unit(benchmark::kMillisecond);
