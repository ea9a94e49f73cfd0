#pragma once

// A bare screen for tests of what the screen base and its components do on
// any screen, and the one way tests put it on show.

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/scenes/common.h"
#include "game/scenes/hud/hud.h"
#include "support/booted_game.h"

#include <optional>

namespace gametest {

// The head-up bars a probe screen builds when it starts.
enum class ProbeBars { None, TabBar, HeaderAndTabBar };

// A screen of no kind of its own. With bars it owns a Hud and builds them in
// init, so what the bars show is theirs alone; without, it has no Hud at all.
template <ProbeBars kBars>
class BasicProbeScreen final : public glowup::Common {
public:
    explicit BasicProbeScreen(glowup::Game& game) : Common(game) {
        if constexpr (kBars != ProbeBars::None) {
            hud_.emplace(*this);
        }
    }
    const char* kind() const override { return "ProbeScreen"; }
    bool init() override {
        if constexpr (kBars == ProbeBars::HeaderAndTabBar) {
            hud_->header().createHeaderBar();
        }
        if constexpr (kBars != ProbeBars::None) {
            hud_->tabBar().createTabBar();
        }
        return true;
    }
    // The bars; only on a probe with bars (asserted by the optional).
    glowup::Hud& hud() { return *hud_; }

private:
    std::optional<glowup::Hud> hud_;
};

using ProbeScreen = BasicProbeScreen<ProbeBars::None>;
using TabBarProbe = BasicProbeScreen<ProbeBars::TabBar>;
using HudProbe = BasicProbeScreen<ProbeBars::HeaderAndTabBar>;

// Replaces the running scene at once (no transition) by a new `Screen`
// standing for scene `sceneId`, runs `frames` frames and returns it. It lives
// until the next scene replaces it.
template <class Screen>
Screen& showProbe(BootedGame& game, int sceneId, int frames = 1) {
    game.manager().sceneId = sceneId;
    game.harness().engine().director().replaceScene(
        glowup::Common::createSceneWith<Screen>(*game.app().game()));
    game.harness().advanceFrames(frames);
    return static_cast<Screen&>(*game.harness().runningScene()->children().front());
}

}  // namespace gametest
