#pragma once

#include "game/scenes/common.h"

#include <string>

namespace glowup {

// A screen that is still being built: its colour and its name, so a run that
// reaches it shows plainly where it is.
class PlaceholderScreen : public Common {
public:
    PlaceholderScreen(Game& game, std::string title, engine::Color3 colour);
    bool init() override;

private:
    std::string title_;
    engine::Color3 colour_;
};

}  // namespace glowup
