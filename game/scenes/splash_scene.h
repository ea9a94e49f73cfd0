#pragma once

#include "game/scenes/common.h"

namespace glowup {

// The first screen of every launch: the title picture for 3.5 s, then the
// loading screen at once. A message about the saved progress (it could not
// be read, or cannot be saved) is shown here and holds the title until the
// player closed it.
class SplashScene final : public Common {
public:
    static constexpr double kShowSeconds = 3.5;
    // While a message is up, the move on is looked at again this often.
    static constexpr float kNoticeWaitSeconds = 0.1f;

    explicit SplashScene(Game& game) : Common(game, Role::Splash) {}
    const char* kind() const override { return "SplashScene"; }
    bool init() override;

    static std::unique_ptr<engine::Scene> createScene(Game& game);
    void replaceLoadScene(float dt);

protected:
    void onTransitionFinished() override;
};

}  // namespace glowup
