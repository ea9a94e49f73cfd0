#pragma once

#include "engine/scene/color_layer.h"

#include <string>

namespace engine {
class Engine;
}

namespace glowup::desktop {

// A story writer's fault notice: a dark card over the whole running screen
// with the text in large letters. It takes every touch before the game's own
// listeners, so the screen under it cannot be played by mistake, and goes
// away at the first tap.
class FaultNotice final : public engine::ColorLayer {
public:
    explicit FaultNotice(engine::Size screen, std::string text);

    const char* kind() const override { return "FaultNotice"; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

namespace fault_overlay {

// Puts a notice over the running screen, replacing one shown before, and
// returns it (null without a running scene). It leaves with that screen (a
// reload that succeeds replaces the screen). Main thread only.
FaultNotice* show(engine::Engine& engine, const std::string& text);

// The notice on the running screen, or null.
FaultNotice* shown(engine::Engine& engine);

}  // namespace fault_overlay
}  // namespace glowup::desktop
