#pragma once

#include "game/scenes/common.h"

namespace glowup {

// The opening: the prologue's scenario over its picture (the layout
// "panels/op.json"), then its five picture pages. Once the opening has been
// seen, skip buttons lead straight home (or back to the gallery during a
// replay).
class Prologue final : public Common {
public:
    static constexpr const char* kLayoutFile = "panels/op.json";
    static constexpr double kSkipFadeSeconds = 0.8;

    explicit Prologue(Game& game);
    const char* kind() const override { return "Prologue"; }
    bool init() override;

    static std::unique_ptr<engine::Scene> createScene(Game& game);

protected:
    void onTransitionFinished() override;

private:
    void skip();
};

}  // namespace glowup
