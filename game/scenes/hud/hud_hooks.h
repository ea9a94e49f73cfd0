#pragma once

#include <functional>
#include <string>

namespace glowup {

// Where the bars hand over to pieces that live elsewhere: the heart display
// and the heart spent on leaving, the dialogs, the evolution and the item
// bar. Hud fills every hook but the last two with the screen's own piece; a
// screen may replace any of them. Main thread only.
struct HudHooks {
    // Draws the hearts on the tab bar, last step of createTabBar.
    std::function<void()> lifeState;
    // Spends a heart and plays the way out to the outing, once the heroine
    // stands in the middle of the room.
    std::function<void()> lifeAnimation;
    // The heroine starts leaving for an outing (she is busy and starts no new
    // walk).
    std::function<void()> leaveHome;
    // A tap-to-close message (the text comes from the configuration).
    std::function<void(const std::string& text)> showMessage;
    // Asked on leaving an outing by a tab: the go-home dialog with the scene
    // the player wants.
    std::function<void(int targetSceneId)> askGoHome;
    // The outing button away from home: the outing confirmation dialog.
    std::function<void()> confirmOuting;
    // The settings and help dialogs.
    std::function<void()> openSettings;
    std::function<void()> openHelp;
    // The experience drain found the heroine ready: evolution bookkeeping and
    // the evolution dialog. Filled by the screens whose item bar starts a
    // drain; a drain never runs elsewhere.
    std::function<void()> evolve;
    // The experience drain is done; the item bar clears its item-use mark.
    // Empty: nothing.
    std::function<void()> itemUseFinished;
};

}  // namespace glowup
