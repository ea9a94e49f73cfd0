/*
 * Puts the bars on a placeholder screen: the header where the look asks for it, the tab bar in
 * either case.
 */
#include "game/scenes/hud/stand_in_screen.h"

namespace glowup {

StandInScreen::StandInScreen(Game& game, Look look)
    : PlaceholderScreen(game, look.title, look.colour), look_(std::move(look)), hud_(*this) {}

StandInScreen::~StandInScreen() = default;

bool StandInScreen::init() {
    const bool shown = PlaceholderScreen::init();
    if (look_.header) {
        hud_.header().createHeaderBar();
    }
    hud_.tabBar().createTabBar();
    return shown;
}

}  // namespace glowup
