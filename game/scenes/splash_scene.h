#pragma once

#include "game/scenes/common.h"

namespace glowup {

// The first screen of every launch: the title picture for 3.5 s, then the
// loading screen at once.
class SplashScene final : public Common {
public:
    static constexpr double kShowSeconds = 3.5;

    explicit SplashScene(Game& game) : Common(game) {}
    const char* kind() const override { return "SplashScene"; }
    bool init() override;

    static std::unique_ptr<engine::Scene> createScene(Game& game) {
        return createSceneWith<SplashScene>(game);
    }
    void replaceLoadScene(float dt);

protected:
    void onTransitionFinished() override;
};

}  // namespace glowup
