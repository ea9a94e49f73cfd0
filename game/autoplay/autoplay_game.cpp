#include "game/autoplay/autoplay_game.h"

#include "game/app/game_app.h"
#include "game/app/game_manager.h"
#include "game/app/version.h"
#include "game/autoplay/log_watch.h"
#include "engine/core/scratch_folder.h"
#include "game/platform/autoplay_host.h"
#include "game/platform/json11_rules.h"
#include "game/platform/pinwheel.h"

namespace glowup::autoplay {
namespace {

// The rewarded-video rates (ad type "5": coming home, after the no-hearts
// message, the home's video button), each 0: the situation's own default.
constexpr const char* kAdAnswer =
    R"({"5": [{"ad_network_id": "1", "frequency": "0"}, {"ad_network_id": "1", "frequency": "0"},)"
    R"( {"ad_network_id": "1", "frequency": "0"}]})";

}  // namespace

AutoplayGame::AutoplayGame(Options options) {
    // A new game in this process starts from the run-time state of a new process.
    GameManager::getInstance() = GameManager{};
    auto app = std::make_unique<GameApp>(
        [](engine::Engine& engine) { return std::make_unique<AutoplayHost>(engine, versionText()); });
    app_ = app.get();
    engine::Harness::Options harnessOptions;
    if (options.dataDir.empty()) {
        scratch_ = std::make_unique<engine::ScratchFolder>("autoplay");
        options.dataDir = scratch_->path();
    }
    harnessOptions.dataDir = std::move(options.dataDir);
    harnessOptions.assetDirs = std::move(options.assetDirs);
    harnessOptions.seed = options.seed;
    harnessOptions.clockEpoch = options.clockEpoch;
    harness_ = std::make_unique<engine::Harness>(std::move(app), std::move(harnessOptions));
}

AutoplayGame::~AutoplayGame() {
    harness_.reset();
    // The table outlives the game; the next game in this process asks afresh.
    Pinwheel::reset();
}

bool AutoplayGame::launch() {
    LogWatch logs;
    const bool launched = harness_->launch();
    launchLog_ = logs.take();
    if (launched) {
        // The launch has emptied the table and sent its request: without a
        // service address it fails and stores nothing, so this answer stays;
        // a configured service's own answer replaces it when it comes.
        Pinwheel::setJsonData(Json11Value::parse(kAdAnswer));
    }
    return launched;
}

RunResult AutoplayGame::play(Player& player, RunOptions options) {
    options.launchLog.insert(options.launchLog.begin(), launchLog_.begin(), launchLog_.end());
    return run(*harness_, *app_, player, options);
}

}  // namespace glowup::autoplay
