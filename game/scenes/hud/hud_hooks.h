#pragma once

#include <functional>
#include <string>

namespace glowup {

// Where the bars hand over to pieces that live elsewhere: the heart display
// and the heart spent on leaving, the dialogs, the evolution and the item
// bar. A screen (or, later, the piece itself) fills in the hooks it has; an
// empty hook falls back to what Hud documents for it, so the bars work on
// every screen before those pieces exist. Main thread only.
struct HudHooks {
    // Draws the hearts on the tab bar, last step of createTabBar. Empty: the
    // tab bar has no hearts.
    std::function<void()> lifeState;
    // Spends a heart and plays the way out to the outing, once the heroine
    // stands in the middle of the room. Empty: straight to the outing.
    std::function<void()> lifeAnimation;
    // The heroine starts leaving for an outing (she is busy and starts no new
    // walk). Empty: only the screen's heroine-busy flag is raised.
    std::function<void()> leaveHome;
    // A tap-to-close message (the text comes from the configuration).
    // Empty: the text is logged.
    std::function<void(const std::string& text)> showMessage;
    // Asked on leaving an outing by a tab: the go-home dialog with the scene
    // the player wants. Empty: logged, the outing goes on.
    std::function<void(int targetSceneId)> askGoHome;
    // The outing button away from home: the outing confirmation dialog.
    // Empty: logged.
    std::function<void()> confirmOuting;
    // The settings and help dialogs. Empty: logged.
    std::function<void()> openSettings;
    std::function<void()> openHelp;
    // The experience drain found the heroine ready: evolution bookkeeping and
    // the evolution dialog. Empty: logged.
    std::function<void()> evolve;
    // The experience drain is done; the item bar clears its item-use mark.
    // Empty: nothing.
    std::function<void()> itemUseFinished;
};

}  // namespace glowup
