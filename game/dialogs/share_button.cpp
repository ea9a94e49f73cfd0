/*
 * Connects a button to the host's share dialog. The handler stored on the button plays the click,
 * opens the dialog and then reports the event under the name shareActionName gives for the target.
 */
#include "game/dialogs/share_button.h"

#include "engine/ui/button.h"
#include "game/app/game.h"
#include "game/app/sound_ids.h"
#include "game/dialogs/dialog_frame.h"
#include "game/platform/host.h"
#include "game/scenes/common.h"

namespace glowup {

const char* shareActionName(int target) {
    switch (target) {
        case Host::kLine:
            return "LINE";
        case Host::kTwitter:
            return "TWITTER";
        case Host::kFacebook:
            return "FACEBOOK";
        default:
            return "OTHER";
    }
}

void attachShareButton(Common& screen, engine::ui::Button* button, int target, std::string text,
                       std::string imagePath) {
    // Text and path are moved into the handler because it runs long after this call returns. The
    // screen is held by reference, so it must exist for as long as the button can be pressed.
    DialogFrame::onEnded(button, [&screen, target, text = std::move(text), imagePath = std::move(imagePath)] {
        Game& game = screen.game();
        game.sounds().playSE(sound_id::kButton);
        game.host().showShareDialog(text, target, imagePath);
        game.host().trackEvent("シェア", shareActionName(target), imagePath);
    });
}

}  // namespace glowup
