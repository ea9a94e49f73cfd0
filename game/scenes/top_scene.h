#pragma once

#include "game/scenes/placeholder_screen.h"

namespace glowup {

// The home screen (the heroine's room).
class TopScene final : public PlaceholderScreen {
public:
    explicit TopScene(Game& game) : PlaceholderScreen(game, "ホーム", {255, 236, 214}) {}
    const char* kind() const override { return "TopScene"; }
    static std::unique_ptr<engine::Scene> createScene(Game& game) { return createSceneWith<TopScene>(game); }
};

}  // namespace glowup
