#pragma once

#include "game/scenes/hud/exp_drain.h"
#include "game/scenes/hud/header_bar.h"
#include "game/scenes/hud/hud_hooks.h"
#include "game/scenes/hud/tab_bar.h"

namespace glowup {

class Common;

// The head-up display of one screen: the header bar, the tab bar, the
// experience drain that locks their buttons while it runs, and the hooks
// through which they reach dialogs and animations kept elsewhere. A screen
// owns one and builds the bars it wants (createHeaderBar, createTabBar);
// the bars are children of the screen and live as long as it does.
//
// Every hook starts out filled with the screen's own piece (HudHooks): its
// hearts, its dialogs, and the heroine-busy flag for leaving home. Only the
// evolution and the end of an item's drain belong to the screens with an
// item bar, which fill them in.
class Hud {
public:
    explicit Hud(Common& screen);
    Hud(const Hud&) = delete;
    Hud& operator=(const Hud&) = delete;

    HeaderBar& header() { return header_; }
    TabBar& tabBar() { return tabBar_; }
    ExpDrain& drain() { return drain_; }
    HudHooks& hooks() { return hooks_; }

private:
    HudHooks hooks_;
    ExpDrain drain_;
    HeaderBar header_;
    TabBar tabBar_;
};

}  // namespace glowup
