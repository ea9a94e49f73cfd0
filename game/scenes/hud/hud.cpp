#include "game/scenes/hud/hud.h"

#include "game/scenes/common.h"

namespace glowup {

// The drain is made before the header it redraws; it only keeps the
// reference until then. The bars' dialogs are the screen's own; a screen may
// still replace any hook.
Hud::Hud(Common& screen)
    : drain_(screen, header_, hooks_), header_(screen, drain_, hooks_), tabBar_(screen, drain_, hooks_) {
    hooks_.openSettings = [&screen] { screen.createSettingDialog(); };
    hooks_.openHelp = [&screen] { screen.createHelpDialog(); };
    hooks_.showMessage = [&screen](const std::string& text) { screen.createModalDialog(text); };
}

}  // namespace glowup
