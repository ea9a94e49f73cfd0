#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Harness;
}

namespace glowup {

class GameApp;

namespace autoplay {

class Player;

struct RunOptions {
    // The run fails when the player is not done after this much game time.
    double maxGameSeconds = 6 * 3600;
    // Where a failed run leaves its screenshot, tree, state and last actions.
    std::string outDir = "autoplay-failure";
    // Lines the game logged before the run (while it launched), held to the
    // same rule as the run's own.
    std::vector<std::string> launchLog;
};

// What a run played, read from the game as it went.
struct RunSummary {
    // The ending reached ("idol", "actress", "bride"), or empty.
    std::string route;
    int chapters = 0;
    int outings = 0;
    int talks = 0;
    int taps = 0;
    int itemsBought = 0;
    int itemsUsed = 0;
    int costumesWorn = 0;
    int videosWatched = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
};

struct RunResult {
    bool ok = false;
    // Empty when ok: the check that failed, or why the run stopped.
    std::string failure;
    RunSummary summary;
};

// Plays `player` on the launched game in `harness` until it is done, a
// check fails or the time runs out, checking the game after every action
// (the log, the store file, coins, hearts and chapter, a dead end). A failed
// run leaves its report in options.outDir (see failure_report.h). The game
// draws nothing on the way, except for the report's screenshot.
RunResult run(engine::Harness& harness, GameApp& app, Player& player, const RunOptions& options);

}  // namespace autoplay
}  // namespace glowup
