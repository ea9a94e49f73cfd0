#pragma once

#include "game/scenes/placeholder_screen.h"

namespace glowup {

// The gallery: replays of the story and the illustrations.
class GalleryScene final : public PlaceholderScreen {
public:
    explicit GalleryScene(Game& game) : PlaceholderScreen(game, "ギャラリー", {226, 232, 255}) {}
    const char* kind() const override { return "GalleryScene"; }
    static std::unique_ptr<engine::Scene> createScene(Game& game) {
        return createSceneWith<GalleryScene>(game);
    }
};

}  // namespace glowup
