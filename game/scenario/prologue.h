#pragma once

#include "game/scenes/placeholder_screen.h"

namespace glowup {

// The opening story and its picture pages.
class Prologue final : public PlaceholderScreen {
public:
    explicit Prologue(Game& game) : PlaceholderScreen(game, "プロローグ", {255, 226, 236}) {}
    const char* kind() const override { return "Prologue"; }
    static std::unique_ptr<engine::Scene> createScene(Game& game) { return createSceneWith<Prologue>(game); }
};

}  // namespace glowup
