/*
 * Asks the player to confirm setting out on an outing or leaving one. openQuestion() builds the
 * shared window and its "No"; createOutingConfirm() and createGoHome() take the root it returns
 * and attach their own "Yes", which updates the game's state first and opens the next scene last.
 * The handlers capture the screen pointer and the values they need, so they do not use this object
 * once they are wired.
 */
#include "game/dialogs/rest_leave_dialogs.h"

#include "engine/core/log.h"
#include "engine/media/label.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/app/sound_ids.h"
#include "game/app/store_keys.h"
#include "game/dialogs/dialog_frame.h"
#include "game/scenes/common.h"
#include "game/scenes/scene_router.h"

#include <algorithm>
#include <cassert>

namespace glowup {
namespace {

// Hearts a store without the key holds (a fresh game is full).
constexpr int kHeartsWhenAbsent = 5;

}  // namespace

engine::ui::Widget* LeaveDialogs::openQuestion(const char* textKey) {
    DialogFrame& frame = screen_.dialogFrame();
    std::unique_ptr<engine::ui::Widget> root = frame.loadLayout(kLayout);
    engine::Node& window = frame.window(*root);
    if (engine::ui::Button* close = frame.button(window, "btnClose")) {
        close->setVisible(false);
    }
    const engine::Size size = window.contentSize();
    std::unique_ptr<engine::Label> text = frame.bodyLabel(frame.text(textKey), kTextSize, window, false);
    // The top edge is what gets placed, 70 above the window's middle, so a longer question grows
    // downward.
    text->setAnchor({0.5f, 1.0f});
    text->setPosition(size.width / 2, size.height / 2 + kTextAboveMiddle);
    window.addChild(std::move(text), 1, "text");

    // Taken before the move into addChild() below, which leaves root null. The "No" handler and
    // the caller both need the pointer.
    engine::ui::Widget* added = root.get();
    Common* screen = &screen_;
    DialogFrame::onEnded(frame.button(window, "btnNo"), [screen, added] {
        screen->game().sounds().playSE(sound_id::kClose);
        screen->hideDialog(*added);
    });
    screen_.addChild(std::move(root), dialog_layer::kSmallZ, dialog_layer::kSmallTag);
    screen_.showDialog(*added, kPopSeconds);
    return added;
}

engine::ui::Widget* LeaveDialogs::createOutingConfirm() {
    engine::ui::Widget* dialog = openQuestion("outing");
    Common* screen = &screen_;
    DialogFrame::onEnded(screen_.dialogFrame().button(*dialog, "btnYes"), [screen] {
        Game& game = screen->game();
        game.sounds().playSE(sound_id::kButton);
        engine::SettingsStore& store = screen->store();
        const int hearts = store.getInt(keys::kLifeCount, kHeartsWhenAbsent);
        if (hearts <= 0) {
            // The tab bar asks only with a heart to spend; a store that says
            // otherwise still lets the player out rather than owe a heart.
            engine::log::print("outing confirmation: \"{}\" is {}; no heart is spent", keys::kLifeCount,
                               hearts);
        }
        // 5 hearts become 4 and 1 becomes 0; 0 or a negative count is written as 0. The flush
        // comes before the scene change, so the spent heart is saved by the time the outing opens.
        store.setInt(keys::kLifeCount, std::max(hearts - 1, 0));
        store.flush();
        scene_router::open(game, scene_id::kOuting, engine::Transition::fade(kOutingFadeSeconds));
    });
    return dialog;
}

engine::ui::Widget* LeaveDialogs::createGoHome(int targetSceneId) {
    // The assert vanishes in builds with NDEBUG, so the "Yes" handler checks the target again and
    // sends an unexpected scene id home.
    assert(targetSceneId == scene_id::kHome || targetSceneId == scene_id::kShop ||
           targetSceneId == scene_id::kGallery);
    engine::ui::Widget* dialog = openQuestion("go_home");
    Common* screen = &screen_;
    DialogFrame::onEnded(screen_.dialogFrame().button(*dialog, "btnYes"), [screen, targetSceneId] {
        Game& game = screen->game();
        game.sounds().playSE(sound_id::kButton);
        int target = targetSceneId;
        if (target != scene_id::kHome && target != scene_id::kShop && target != scene_id::kGallery) {
            engine::log::print("go-home dialog: scene {} is not a way out of the outing; going home", target);
            target = scene_id::kHome;
        }
        // Set before the scene is opened, so the next scene finds the outing recorded as soon as
        // it starts.
        game.manager().previousSceneId = scene_id::kOuting;
        scene_router::open(game, target, engine::Transition::fade(kLeaveFadeSeconds));
    });
    return dialog;
}

}  // namespace glowup
