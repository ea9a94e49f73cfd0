#pragma once

#include <string>

namespace engine {
class Value;
}

namespace glowup::autoplay {

// What must hold of the saved game after every action: coins never below
// zero, hearts 0 to 5, and the chapter never going back within a
// play-through (a new play-through, one more "game_loop_count", starts the
// chapter afresh).
class ProgressChecks {
public:
    // Empty when all of it holds for `store` (every stored value); otherwise
    // the check that failed, with the values.
    std::string check(const engine::Value& store);

private:
    bool started_ = false;
    int loop_ = 0;
    int chapter_ = 0;
};

}  // namespace glowup::autoplay
