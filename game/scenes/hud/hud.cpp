#include "game/scenes/hud/hud.h"

#include "game/scenes/common.h"
#include "game/scenes/hud/hearts.h"

namespace glowup {

// The drain is made before the header it redraws; it only keeps the
// reference until then. The hearts and the bars' dialogs are the screen's
// own; a screen may still replace any hook.
Hud::Hud(Common& screen)
    : drain_(screen, header_, hooks_), header_(screen, drain_, hooks_), tabBar_(screen, drain_, hooks_) {
    Hearts& hearts = screen.hearts();
    hooks_.lifeState = [&hearts] { hearts.lifeState(); };
    hooks_.lifeAnimation = [&hearts] { hearts.lifeAnimation(); };
    hooks_.leaveHome = [&screen] { screen.flags().heroineBusy = true; };
    hooks_.showMessage = [&screen](const std::string& text) { screen.createModalDialog(text); };
    hooks_.askGoHome = [&screen](int targetSceneId) { screen.createGoHomeDialog(targetSceneId); };
    hooks_.confirmOuting = [&screen] { screen.createOutingConfirmDialog(); };
    hooks_.openSettings = [&screen] { screen.createSettingDialog(); };
    hooks_.openHelp = [&screen] { screen.createHelpDialog(); };
}

}  // namespace glowup
