#pragma once

#include "engine/core/geometry.h"
#include "engine/core/value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Harness;
}

namespace glowup {

class GameApp;

// What a player of the game can see, read from the running scene's node tree
// and the game's state, for the autoplay players to decide on. Reading never
// changes the game. Everything is in design units (640 x 1136, y up).
namespace autoplay {

// A widget a finger could press now: on show, touch-enabled and enabled.
struct Touchable {
    std::string name;
    // The names from the screen down to it ("dialogYesNo/btnYes"; unnamed
    // nodes are left out), for the log of actions.
    std::string path;
    int tag = 0;
    engine::Rect box;
    engine::Vec2 centre() const { return {box.midX(), box.midY()}; }
};

// A passer-by walking the street: its node tag (4000 + n), its kind 1..5 as
// its picture shows it, and the box of its tap area.
struct Passerby {
    int tag = 0;
    int kind = 0;
    engine::Rect box;
    engine::Vec2 centre() const { return {box.midX(), box.midY()}; }
};

struct ScreenView {
    // The class of the screen on show ("TopScene"); "" before the first.
    std::string screen;
    // A fade between screens is running: taps are not heard.
    bool inTransition = false;
    // Every touchable widget, in drawing order: the last is on top.
    std::vector<Touchable> touchables;
    std::vector<Passerby> passersby;
    // The pointer arrow of the tutorial (tag 1130) on show, if any.
    std::optional<engine::Vec2> arrow;
    // The story's stage (tag 1110) is on the screen.
    bool storyOnScreen = false;
    // The game's run-time state (as dump-state writes it) and a copy of every
    // stored value.
    engine::Value state;
    engine::Value store;

    // The topmost touchable named `name`, or null.
    const Touchable* find(std::string_view name) const;
    // The topmost touchable whose box holds `point`, or null.
    const Touchable* at(engine::Vec2 point) const;
    int storeInt(std::string_view key, int fallback) const;
    bool storeBool(std::string_view key, bool fallback) const;
    int stateInt(std::string_view field) const;
};

// Reads the screen on show. `app` gives the state and the configuration (the
// passers-by's pictures by kind).
ScreenView readScreen(engine::Harness& harness, const GameApp& app);

}  // namespace autoplay
}  // namespace glowup
