/*
 * Keeps one tap-to-close window on the screen, along with the flags that tell the rest of the
 * screen about it. create() and open() both begin with takeOver(), which clears an older window,
 * then raise modalDialog and record the new root. closeOnTap() removes the window at once but
 * lowers the flag through a delayed action, and settling_ is true in between.
 */
#include "game/dialogs/modal_dialog.h"

#include "engine/action/actions.h"
#include "engine/core/log.h"
#include "engine/media/label.h"
#include "engine/ui/widget.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/dialogs/dialog_frame.h"
#include "game/scenes/common.h"

namespace glowup {

engine::Node* ModalDialog::node() const {
    SceneFlags& flags = screen_.flags();
    return flags.modalDialogNode.get();
}

void ModalDialog::takeOver() {
    SceneFlags& flags = screen_.flags();
    if (engine::Node* older = flags.modalDialogNode.get()) {
        engine::log::line("modal dialog: a newer message replaces the one on show");
        older->removeFromParent();
    }
    flags.modalDialogNode.reset();
    // A flag drop still pending from the last close must not take down the
    // window that opens now.
    screen_.stopActionByTag(kFlagHoldActionTag);
    // The stopped action would have cleared this. Left true, it would make closeOnTap() refuse the
    // taps meant for the new window.
    settling_ = false;
}

void ModalDialog::create(const std::string& text) {
    takeOver();
    SceneFlags& flags = screen_.flags();
    flags.modalDialog = true;
    DialogFrame& frame = screen_.dialogFrame();
    std::unique_ptr<engine::ui::Widget> root = frame.loadLayout(kLayout);
    engine::Node& window = frame.window(*root);
    std::unique_ptr<engine::Label> label = frame.bodyLabel(text, kTextSize, window, true);
    label->setPosition(window.contentSize().width / 2, window.contentSize().height / 2);
    window.addChild(std::move(label), kTextZ, "text");

    engine::ui::Widget* added = screen_.addChild(std::move(root), dialog_layer::kModalZ);
    // Only the dark panel fades; the window and its text are there at once.
    added->setCascadeOpacity(false);
    screen_.positionFillDefference(*added);
    added->setOpacity(0);
    added->runAction(engine::act::fadeIn(DialogFrame::kFadeSeconds));
    flags.modalDialogNode.reset(added);
    screen_.addTouchEvent(kMessageTapDelay);
}

engine::ui::Widget* ModalDialog::open(std::unique_ptr<engine::ui::Widget> root, double showSeconds,
                                      float tapDelay) {
    takeOver();
    SceneFlags& flags = screen_.flags();
    flags.modalDialog = true;
    root->setCascadeOpacity(true);
    engine::ui::Widget* added = screen_.addChild(std::move(root), dialog_layer::kModalZ);
    flags.modalDialogNode.reset(added);
    screen_.showDialog(*added, showSeconds);
    screen_.addTouchEvent(tapDelay);
    return added;
}

void ModalDialog::createCredit() {
    open(screen_.dialogFrame().loadLayout(kCreditLayout), 0.2, kWindowTapDelay);
}

bool ModalDialog::closeOnTap() {
    SceneFlags& flags = screen_.flags();
    // Returns before anything is touched, so a tap during the hold does not start the 0.1 s again.
    if (settling_) {
        return false;
    }
    if (screen_.game().manager().sceneId != scene_id::kHome) {
        screen_.removeTouchEvent();
    }
    flags.videoNotice = false;
    // The window may already be gone by other means; the steps below still run, so the flag does
    // not stay up without a window.
    if (engine::Node* dialog = flags.modalDialogNode.get()) {
        dialog->removeFromParent();
    }
    flags.modalDialogNode.reset();
    settling_ = true;
    // Run on the screen, because the window has just been removed and could not carry it. The tag
    // is what lets takeOver() cancel it, and both flags drop together.
    screen_.runAction(engine::act::sequence(engine::act::delay(kFlagHoldSeconds), engine::act::call([this] {
                                                screen_.flags().modalDialog = false;
                                                settling_ = false;
                                            })),
                      kFlagHoldActionTag);
    return true;
}

}  // namespace glowup
