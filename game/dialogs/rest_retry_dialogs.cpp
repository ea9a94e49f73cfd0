/*
 * Builds the clear dialog, the retry question and the no-retry notice from two layouts and hands
 * each finished window to the screen. A window is assembled while a local unique_ptr still owns
 * it; once it is moved away, only the plain pointer or a NodeRef reaches it. createClear records
 * its window in the screen's SceneFlags, so that a tap handled elsewhere can close it. createRetry
 * leads on by its own handlers: "Yes" restarts the game, and "No" may call createNoRetry, which
 * reuses the retry layout with its buttons hidden.
 */
#include "game/dialogs/rest_retry_dialogs.h"

#include "engine/action/actions.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/anim/armature_cache.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/media/label.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "game/app/game.h"
#include "game/app/sound_ids.h"
#include "game/app/store_keys.h"
#include "game/dialogs/dialog_frame.h"
#include "game/dialogs/modal_dialog.h"
#include "game/scenes/common.h"

#include <fmt/format.h>

namespace glowup {
namespace {

// A wrapped body text of a retry-layout window: its anchor at (0.5, anchorY),
// `raise` above the window's middle.
void addBody(Common& screen, engine::Node& window, const char* key, int size, float anchorY, float raise,
             const char* name) {
    DialogFrame& frame = screen.dialogFrame();
    std::unique_ptr<engine::Label> text = frame.bodyLabel(frame.text(key), size, window, true);
    // Anchor height 1 is the label's top edge, so a foot text hangs down from its point however
    // many lines it wraps to; 0.5 centres a head text on its point.
    text->setAnchor({0.5f, anchorY});
    const engine::Size at = window.contentSize();
    // In a window 400 high, a raise of 80 gives y = 280, and a raise of -10 gives y = 190, just
    // below the middle.
    text->setPosition(at.width / 2, at.height / 2 + raise);
    window.addChild(std::move(text), 1, name);
}

}  // namespace

engine::Armature* RetryDialogs::dialogArmature() const {
    return static_cast<engine::Armature*>(dialogArmature_.get());
}

// The stored costume number picks both the file and the armature inside it, padded to two digits:
// costume 3 loads "panels/animation/Chara03.ExportJson" and creates "Chara03". With nothing
// stored, costume 0 is used.
void RetryDialogs::addHeroine(engine::Node& window) {
    const int costume = screen_.store().getInt(keys::kCurrentCostume, 0);
    engine::ArmatureCache& cache = screen_.game().engine().armatures();
    // The file has to be in the cache before create() can find the armature by name.
    cache.addFile(fmt::format("panels/animation/Chara{:02d}.ExportJson", costume));
    std::unique_ptr<engine::Armature> heroine = cache.create(fmt::format("Chara{:02d}", costume));
    if (!heroine) {
        // The cache has logged the missing file; the dialog still reads well
        // without her.
        return;
    }
    heroine->setScale(kHeroineScale);
    heroine->animation().play(kHeroineMovement, engine::ArmatureAnimation::kDefaultBlend,
                              engine::MovementLoop::Loop);
    // Anchored at the bottom middle, so that the y given below is the height of her feet and not
    // of her centre.
    heroine->setAnchor({0.5f, 0.0f});
    heroine->setPosition(window.contentSize().width / 2, kHeroineFeetY);
    // The window owns her; the reference only observes, which is why dialogArmature() can answer
    // null after the dialog has gone.
    dialogArmature_.reset(window.addChild(std::move(heroine), kHeroineZ, "heroine"));
}

engine::ui::Widget* RetryDialogs::createClear() {
    engine::SettingsStore& store = screen_.store();
    store.setBool(keys::kShowClearDialog, false);
    store.flush();
    SceneFlags& flags = screen_.flags();
    flags.clearDialog = true;

    DialogFrame& frame = screen_.dialogFrame();
    std::unique_ptr<engine::ui::Widget> root = frame.loadLayout(kClearLayout);
    screen_.positionFillDefference(*root);
    engine::Node& window = frame.window(*root);
    const engine::Vec2 middle{window.contentSize().width / 2, window.contentSize().height / 2};
    if (std::unique_ptr<engine::Armature> sparkles = screen_.getKiraAnimation()) {
        sparkles->setPosition(middle);
        window.addChild(std::move(sparkles), kSparkleZ, "kira");
    }
    // The delayed action runs on the screen and so can outlast the dialog. It therefore carries a
    // reference that turns null with the window, where a plain pointer would dangle.
    NodeRef heartPlace(&window);
    Common* screen = &screen_;
    screen_.runAction(engine::act::sequence(
        engine::act::delay(kHeartDelaySeconds), engine::act::call([screen, heartPlace, middle] {
            // The player may have tapped the dialog away already.
            engine::Node* place = heartPlace.get();
            if (place == nullptr) {
                return;
            }
            if (std::unique_ptr<engine::Armature> heart = screen->getHeartAnimation()) {
                heart->setPosition(middle);
                place->addChild(std::move(heart), kHeartZ, "heart");
            }
        })));
    addHeroine(window);

    engine::ui::Widget* added = screen_.addChild(std::move(root), dialog_layer::kLargeZ);
    // The dispatcher that closes this dialog needs the node as well as the flag set above, and the
    // node exists in the scene only from here on.
    flags.clearDialogNode.reset(added);
    screen_.showDialog(*added, kClearPopSeconds);
    // The tap that closes it is heard by the screen's background listener;
    // a screen that had it off would leave the player stuck.
    if (!screen_.hasTouchEvent()) {
        screen_.addTouchEvent(0);
    }
    engine::log::line("clear dialog: shown");
    return added;
}

// Both ways of opening share this window; fromSettings changes two things, the hidden picture and
// whether "No" goes on to the notice.
engine::ui::Widget* RetryDialogs::createRetry(bool fromSettings) {
    DialogFrame& frame = screen_.dialogFrame();
    std::unique_ptr<engine::ui::Widget> root = frame.loadLayout(kRetryLayout);
    engine::Node& window = frame.window(*root);
    if (fromSettings) {
        if (engine::Node* picture = window.findByName("imgText")) {
            picture->setVisible(false);
        }
    }
    addBody(screen_, window, "retry_head", kHeadSize, 0.5f, kRetryHeadRaise, "head");
    addBody(screen_, window, "retry_foot", kRetryFootSize, 1.0f, kRetryFootRaise, "foot");

    // Taken before root is moved into the screen, because the "No" handler needs the address long
    // after root has become empty.
    engine::ui::Widget* added = root.get();
    Common* screen = &screen_;
    engine::ui::Button* yes = frame.button(window, "btnYes");
    DialogFrame::onEnded(yes, [screen, yes] {
        screen->game().sounds().playSE(sound_id::kButton);
        // Disabled before the restart is asked for, so that a second tap cannot ask for it again.
        yes->setEnabled(false);
        screen->restartGame();
    });
    engine::ui::Button* no = frame.button(window, "btnNo");
    // The handler calls back into this object, so it must live at least as long as the dialog
    // does.
    RetryDialogs* self = this;
    DialogFrame::onEnded(no, [screen, self, no, added, fromSettings] {
        screen->game().sounds().playSE(sound_id::kClose);
        no->setEnabled(false);
        // Removed nodes live to the end of the frame, so this handler may
        // finish after its own dialog has gone.
        added->removeFromParent();
        if (!fromSettings) {
            self->createNoRetry();
        }
    });

    // Has to come before the move below, which leaves root null.
    screen_.positionFillDefference(*root);
    screen_.addChild(std::move(root), dialog_layer::kLargeZ);
    return added;
}

engine::ui::Widget* RetryDialogs::createNoRetry() {
    DialogFrame& frame = screen_.dialogFrame();
    std::unique_ptr<engine::ui::Widget> root = frame.loadLayout(kRetryLayout);
    engine::Node& window = frame.window(*root);
    // The layout brings its two buttons along. They are hidden and get no handlers here, since
    // this window is closed by a tap and not by an answer.
    for (const char* name : {"btnYes", "btnNo"}) {
        if (engine::ui::Button* button = frame.button(window, name)) {
            button->setVisible(false);
        }
    }
    addBody(screen_, window, "no_retry_head", kHeadSize, 0.5f, kNoRetryHeadRaise, "head");
    addBody(screen_, window, "no_retry_foot", kNoRetryFootSize, 1.0f, kNoRetryFootRaise, "foot");
    engine::ui::Widget* added = screen_.modalDialog().open(std::move(root), 0, kNoticeTapDelay);
    // Only the dark backdrop fades in; the window is there at once.
    added->setCascadeOpacity(false);
    return added;
}

}  // namespace glowup
