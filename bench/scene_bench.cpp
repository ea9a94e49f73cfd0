// The cost of opening a screen once the game is running: every screen runs
// the common construction (configuration, 26 sheets, walk animations, music),
// which must not read any file again after the first screen.

#include "engine/core/log.h"
#include "engine/harness/harness.h"
#include "engine/scene/scene.h"
#include "game/app/game.h"
#include "game/app/game_app.h"
#include "game/app/game_manager.h"
#include "game/scenes/common.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class BenchScreen final : public glowup::Common {
public:
    explicit BenchScreen(glowup::Game& game) : Common(game) {}
};

void BM_ConstructScene(benchmark::State& state) {
    engine::log::setStderrEnabled(false);
    auto owned = std::make_unique<glowup::GameApp>();
    glowup::GameApp& app = *owned;
    engine::Harness::Options options;
    options.assetDirs = {GLOWUP_BENCH_ASSETS};
    engine::Harness harness(std::move(owned), options);
    harness.launch();
    glowup::Game& game = *app.game();
    // The outing: a screen with its own music, as a real switch would be.
    glowup::GameManager::getInstance().sceneId = 5;
    for (auto _ : state) {
        std::unique_ptr<engine::Scene> scene = glowup::Common::createSceneWith<BenchScreen>(game);
        benchmark::DoNotOptimize(scene.get());
    }
    engine::log::setStderrEnabled(true);
}
BENCHMARK(BM_ConstructScene)->Unit(benchmark::kMicrosecond);

}  // namespace
