// One tap on a switch of the settings dialog, on the game booted headless with
// its store in a real folder on disk: how many disk syncs the tap costs and
// how long the longest main-thread frame around it takes. On a phone's flash
// each sync can take tens of milliseconds, so the syncs per tap are the figure
// to watch; the frame time is what this machine's disk makes of them.

#include "engine/core/geometry.h"
#include "engine/core/log.h"
#include "engine/harness/harness.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "game/app/game.h"
#include "game/app/game_app.h"
#include "game/app/game_manager.h"
#include "game/scenes/common.h"
#include "game/scenes/scene_router.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// The frames stepped after the tap: whatever the tap leaves for the end of a
// frame (sounds, saves) is done within them.
constexpr int kFramesAfterTap = 2;

double secondsOf(const std::function<void()>& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_SettingsTap(benchmark::State& state) {
    engine::log::setStderrEnabled(false);
    glowup::GameManager::getInstance() = glowup::GameManager{};
    auto owned = std::make_unique<glowup::GameApp>();
    glowup::GameApp* app = owned.get();
    engine::Harness::Options options;
    options.assetDirs = {GLOWUP_BENCH_ASSETS};
    engine::Harness harness(std::move(owned), options);
    if (!harness.launch()) {
        std::fprintf(stderr, "settings tap bench: the game did not launch\n");
        std::abort();
    }
    engine::SettingsStore& store = harness.store();
    store.setBool("tutorial_end", true);
    store.setBool("show_opening_talk", true);
    store.setInt("current_story_no", 3);
    store.setBool("show_story3", true);
    store.flush();
    glowup::GameManager::getInstance().tutorialStep = -1;
    if (!glowup::scene_router::open(*app->game(), glowup::scene_id::kHome, engine::Transition::none())) {
        std::fprintf(stderr, "settings tap bench: no home screen\n");
        std::abort();
    }
    harness.advance(2.0);
    auto* home = dynamic_cast<glowup::Common*>(harness.runningScene()->children().front());
    if (home == nullptr) {
        std::fprintf(stderr, "settings tap bench: the home screen is not on show\n");
        std::abort();
    }
    home->createSettingDialog();
    harness.advance(0.7);

    double longest = 0.0;
    std::uint64_t syncs = 0;
    bool musicOn = true;
    for (auto _ : state) {
        const std::uint64_t before = store.diskSyncs();
        const char* button = musicOn ? "btnBgmOff" : "btnBgmOn";
        longest = std::max(longest, secondsOf([&] {
                               if (!harness.tapNode(button)) {
                                   std::fprintf(stderr, "settings tap bench: no %s to tap\n", button);
                                   std::abort();
                               }
                           }));
        for (int frame = 0; frame < kFramesAfterTap; ++frame) {
            longest = std::max(longest, secondsOf([&] { harness.advanceFrames(1); }));
        }
        syncs += store.diskSyncs() - before;
        musicOn = !musicOn;
    }
    if (store.getBool("bgm_on", true) != musicOn) {
        std::fprintf(stderr, "settings tap bench: the taps did not switch the music\n");
        std::abort();
    }
    state.counters["syncs_per_tap"] = static_cast<double>(syncs) / static_cast<double>(state.iterations());
    state.counters["longest_frame_ms"] = longest * 1e3;
    engine::log::setStderrEnabled(true);
}
BENCHMARK(BM_SettingsTap)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
