#pragma once

#include "game/scenes/hud/hud.h"
#include "game/scenes/placeholder_screen.h"

#include <string>

namespace glowup {

// A screen the bars lead to before its real one exists (the outing, the coin
// shop, the closet and the replay copies): its colour, its title and the bars
// that screen will have, so the tabs work and the way back home is there. It
// answers to the name of the screen it stands for, so code and tests that ask
// which screen is on show keep working when the real one arrives.
class StandInScreen : public PlaceholderScreen {
public:
    struct Look {
        // The class name of the real screen ("OutsideScene").
        const char* kind;
        std::string title;
        engine::Color3 colour;
        bool header = false;
    };

    ~StandInScreen() override;

    const char* kind() const override { return look_.kind; }
    bool init() override;

    Hud& hud() { return hud_; }

protected:
    StandInScreen(Game& game, Look look);

private:
    Look look_;
    Hud hud_;
};

}  // namespace glowup
