#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace engine {
class Harness;
}

namespace glowup {

class GameApp;

namespace autoplay {

// Leaves what is needed to see why a run failed in the folder `dir` (made
// when missing): failure.txt (the check that failed), screenshot.png, tree.json
// (the running scene's nodes), state.json (the run-time state), store.plist
// (every stored value), actions.txt (the last actions, oldest first) and
// log.txt (the last lines of the log).
// Returns false, with a log line, when a file cannot be written.
bool writeFailureReport(engine::Harness& harness, const GameApp& app, const std::string& dir,
                        std::string_view failure, const std::deque<std::string>& lastActions,
                        const std::deque<std::string>& lastLogLines);

}  // namespace autoplay
}  // namespace glowup
