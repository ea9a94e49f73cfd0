// How fast the bot plays: the monkey's 2,000 taps from a fresh install on the
// built asset tree, in game seconds per wall second. The run checks the game
// after every action as it does on the command line, and draws nothing.

#include "engine/core/log.h"
#include "game/autoplay/autoplay_game.h"
#include "game/autoplay/monkey.h"
#include "game/autoplay/summary_text.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

constexpr int kTaps = 2000;
constexpr std::uint64_t kSeed = 7;

void BM_MonkeyGameSecondsPerWallSecond(benchmark::State& state) {
    engine::log::setStderrEnabled(false);
    const std::string report = (std::filesystem::temp_directory_path() / "glowup-bench-autoplay").string();
    double gameSeconds = 0;
    double wallSeconds = 0;
    bool ok = true;
    for (auto _ : state) {
        // A fresh install each time: the launch is outside the figure.
        state.PauseTiming();
        glowup::autoplay::AutoplayGame::Options options;
        options.assetDirs = {GLOWUP_BENCH_ASSETS};
        options.seed = kSeed;
        glowup::autoplay::AutoplayGame game(options);
        game.launch();
        glowup::autoplay::Monkey monkey({.seed = kSeed, .taps = kTaps});
        glowup::autoplay::RunOptions run;
        run.outDir = report;
        state.ResumeTiming();
        const glowup::autoplay::RunResult result = game.play(monkey, run);
        state.PauseTiming();
        ok = ok && result.ok;
        gameSeconds += result.summary.gameSeconds;
        wallSeconds += result.summary.wallSeconds;
        state.ResumeTiming();
    }
    engine::log::setStderrEnabled(true);
    if (!ok) {
        state.SkipWithError("a check failed during the run; see the report folder");
        return;
    }
    state.counters["game_s_per_wall_s"] =
        static_cast<double>(glowup::autoplay::gameToWallRatio(gameSeconds, wallSeconds));
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MonkeyGameSecondsPerWallSecond)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
