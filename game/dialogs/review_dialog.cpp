/*
 * Shows the review prompt and acts on its answer. create() records that the prompt was shown,
 * builds the window, wires both buttons and pops it in. "Yes" asks the host to open the store page
 * and records the review, while "No" only closes the dialog.
 */
#include "game/dialogs/review_dialog.h"

#include "engine/anim/armature.h"
#include "engine/core/log.h"
#include "engine/store/settings_store.h"
#include "engine/ui/widget.h"
#include "game/app/game.h"
#include "game/app/sound_ids.h"
#include "game/app/store_keys.h"
#include "game/dialogs/dialog_frame.h"
#include "game/dialogs/store_links.h"
#include "game/platform/host.h"
#include "game/scenes/common.h"

namespace glowup {

void ReviewDialog::create() {
    engine::SettingsStore& store = screen_.store();
    // Stored before the layout is loaded, so a prompt cut short by the app ending still counts as
    // asked.
    store.setBool(keys::kShowReviewDialog, true);
    store.flush();
    engine::log::print("review prompt: shown at chapter {}", store.getInt(keys::kCurrentStoryNo, 1));

    DialogFrame& frame = screen_.dialogFrame();
    std::unique_ptr<engine::ui::Widget> root = frame.loadLayout(kLayout);
    engine::Node& window = frame.window(*root);
    if (std::unique_ptr<engine::Armature> sparkles = screen_.getKiraAnimation()) {
        sparkles->setPosition(window.contentSize().width / 2, window.contentSize().height / 2);
        window.addChild(std::move(sparkles), kSparkleZ, "kira");
    }

    engine::ui::Widget* added = root.get();
    Common* screen = &screen_;
    DialogFrame::onEnded(frame.button(window, "btnYes"), [screen, added] {
        screen->game().sounds().playSE(sound_id::kButton);
        const std::string url = store_links::appDetailsUrl(screen->settings());
        // Without an address nothing is opened and the reviewed mark keeps its old value, so
        // tapping "Yes" does not count as a review; the dialog closes either way.
        if (!url.empty()) {
            screen->game().host().showOpenUrl(url);
            screen->store().setBool(keys::kIsReview, true);
            screen->store().flush();
        }
        screen->hideDialog(*added);
    });
    DialogFrame::onEnded(frame.button(window, "btnNo"), [screen, added] {
        screen->game().sounds().playSE(sound_id::kClose);
        screen->hideDialog(*added);
    });

    // The last use of root itself; after the move the dialog is reached through the pointer taken
    // earlier.
    screen_.positionFillDefference(*root);
    screen_.addChild(std::move(root), dialog_layer::kLargeZ);
    screen_.showDialog(*added, 0.2);
}

}  // namespace glowup
