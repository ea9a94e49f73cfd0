#pragma once

#include "engine/harness/harness.h"
#include "game/autoplay/autoplay_run.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class ScratchFolder;
}  // namespace engine

namespace glowup {

class GameApp;

namespace autoplay {

class Player;

// The game booted for an unattended run: the game's own application, headless
// on the harness (a fixed seed, a wall clock that moves with the frames), on
// the autoplay host, whose stand-in video is always ready. The ad service's
// answer is stood in for as well, with every video offer at the game's own
// default rate, so the video offers come up as they do for a player online.
// One at a time per process: the game's run-time state is process-wide.
class AutoplayGame {
public:
    struct Options {
        // Empty: a fresh folder of its own (see ScratchFolder), removed with
        // the game.
        std::string dataDir;
        std::vector<std::string> assetDirs;
        std::uint64_t seed = 1;
        std::int64_t clockEpoch = engine::Harness::kDefaultEpoch;
    };

    explicit AutoplayGame(Options options);
    ~AutoplayGame();
    AutoplayGame(const AutoplayGame&) = delete;
    AutoplayGame& operator=(const AutoplayGame&) = delete;

    // Launches the game, keeping what it logs for the run's checks; false
    // when it did not start.
    bool launch();
    // Plays `player` on the launched game (see run()), the launch's log lines
    // held to the same rule as the run's.
    RunResult play(Player& player, RunOptions options);

    engine::Harness& harness() { return *harness_; }
    GameApp& app() { return *app_; }

private:
    // Outlives the harness, which keeps the game's files in it.
    std::unique_ptr<engine::ScratchFolder> scratch_;
    GameApp* app_ = nullptr;
    std::unique_ptr<engine::Harness> harness_;
    std::vector<std::string> launchLog_;
};

}  // namespace autoplay
}  // namespace glowup
