#pragma once

#include "game/scenes/common.h"

#include <cstdint>

namespace glowup {

// The loading screen: a looping animation, and on its fourth movement event
// the home screen, or the prologue until the opening has been seen.
class LoadingScene final : public Common {
public:
    static constexpr double kLeaveFadeSeconds = 0.5;

    explicit LoadingScene(Game& game) : Common(game, Role::Loading) {}
    const char* kind() const override { return "LoadingScene"; }

    static std::unique_ptr<engine::Scene> createScene(Game& game);

protected:
    void onTransitionFinished() override;

private:
    void movementEvent();

    std::int32_t events_ = 0;
    bool leaving_ = false;
};

}  // namespace glowup
