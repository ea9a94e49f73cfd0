#pragma once

#include "engine/core/geometry.h"

#include <cstdint>
#include <string>

namespace engine {
class Harness;
}

namespace glowup::autoplay {

// One thing a player does: what a finger, the keyboard or time can do, and
// nothing else. `why` says in a few words what the player meant, for the log
// of actions ("yes to the outing", "talk to a geek").
struct BotAction {
    enum class Kind {
        // A tap at `at`.
        Tap,
        // A finger from `at` to `to` over `seconds`.
        Drag,
        // Let `seconds` of game time go by.
        Wait,
        // Away from the game for `seconds` of wall clock: it goes to the
        // background, the clock moves (no frames step), it comes back.
        ComeBackLater,
        // Type `text` into the edit box being edited.
        Type,
    };
    Kind kind = Kind::Wait;
    engine::Vec2 at;
    engine::Vec2 to;
    double seconds = 0;
    std::string text;
    std::string why;

    static BotAction tap(engine::Vec2 at, std::string why);
    static BotAction drag(engine::Vec2 from, engine::Vec2 to, double seconds, std::string why);
    static BotAction wait(double seconds, std::string why);
    static BotAction comeBackLater(double seconds, std::string why);
    static BotAction type(std::string text, std::string why);

    // One line for the log of actions ("tap 320 568 (yes to the outing)").
    std::string describe() const;
};

// Does `action` through the harness's input and clock; a tap or drag then
// steps one frame, as a replay script does.
void perform(engine::Harness& harness, const BotAction& action);

}  // namespace glowup::autoplay
