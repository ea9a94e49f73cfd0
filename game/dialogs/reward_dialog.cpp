/*
 * Runs the keyword dialog from typed text to reward. The edit box reports to this object, and
 * Return stores the trimmed text in entered_; the OK button then compares that stored text with
 * the loaded keyword and either redeems it or opens the wrong-keyword dialog on top. The shared
 * state is confirm_, the OK button of the dialog that may still answer. It is set when a dialog is
 * built and cleared before that dialog starts to close, so late taps and edit events find nothing
 * to act on.
 */
#include "game/dialogs/reward_dialog.h"

#include "engine/action/actions.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/media/label.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "game/app/counter_store.h"
#include "game/app/game.h"
#include "game/app/sound_ids.h"
#include "game/app/sounds.h"
#include "game/app/store_keys.h"
#include "game/dialogs/dialog_frame.h"
#include "game/scenario/scene_flags.h"
#include "game/scenes/common.h"

namespace glowup {
namespace {

// Both dialogs carry two texts in the upper and lower half of the window.
void addTexts(Common& screen, engine::Node& window, const char* topKey, float topOffset,
              const char* bottomKey) {
    DialogFrame& frame = screen.dialogFrame();
    const engine::Size size = window.contentSize();
    struct Text {
        const char* key;
        int fontSize;
        float offset;
    };
    // Both texts are anchored at their top edge, so longer texts grow downward. In a window 600
    // high, an offset of 140 starts the upper text at y = 440, and -20 starts the lower one at y =
    // 280. The text key also serves as the node's name.
    for (const Text text : {Text{topKey, 28, topOffset}, Text{bottomKey, 23, -20}}) {
        std::unique_ptr<engine::Label> label =
            frame.bodyLabel(frame.text(text.key), text.fontSize, window, false);
        label->setAnchor({0.5f, 1.0f});
        label->setPosition(size.width / 2, size.height / 2 + text.offset);
        window.addChild(std::move(label), 2, text.key);
    }
}

void hideCloseButton(DialogFrame& frame, engine::Node& window) {
    if (engine::ui::Button* close = frame.button(window, "btnClose")) {
        close->setVisible(false);
    }
}

}  // namespace

RewardDialog::RewardDialog(Common& screen) : screen_(screen) {}

// Loaded once and then kept, so a later change to the file is not seen by this object. The
// returned reference is valid as long as the object is.
const RewardKeyword& RewardDialog::keyword() {
    if (!keyword_) {
        keyword_ = loadRewardKeyword(screen_.game().engine().files());
    }
    return *keyword_;
}

void RewardDialog::create() {
    DialogFrame& frame = screen_.dialogFrame();
    std::unique_ptr<engine::ui::Widget> root = frame.loadLayout(kLayout);
    engine::Node& window = frame.window(*root);
    // Without this, a text entered in an earlier dialog could be confirmed in the new one without
    // typing anything.
    entered_.clear();
    confirm_ = frame.button(window, "btnYes");
    hideCloseButton(frame, window);
    addTexts(screen_, window, "reward_top", 140, "reward_bottom");

    engine::ui::Widget* dialog = root.get();
    Common* screen = &screen_;
    DialogFrame::onEnded(frame.button(window, "btnNo"), [this, screen, dialog] {
        screen->game().sounds().playSE(sound_id::kClose);
        // Cleared before the fade begins, as the dialog and its OK button remain on the screen
        // until the fade ends.
        confirm_ = nullptr;
        screen->hideDialog(*dialog);
    });
    // The handler keeps its own button to compare with confirm_, so the OK of an older dialog
    // stays silent even when a newer dialog has set confirm_ again.
    engine::ui::Button* ok = confirm_;
    DialogFrame::onEnded(ok, [this, dialog, ok] {
        // A dialog on its way out (No, or the keyword redeemed) still shows
        // its OK while it fades; it answers nothing more.
        if (confirm_ == ok) {
            confirm(*dialog);
        }
    });

    screen_.addChild(std::move(root), dialog_layer::kSmallZ, dialog_layer::kSmallTag);
    screen_.showDialog(*dialog, 0.2);
    // The window reference is still good here: the move passed on ownership of the node tree and
    // did not move the nodes themselves.
    addField(window);
}

// Puts the edit box inside a sprite that supplies the visible frame. The box is given the same
// frame image at opacity 0, so the frame is not drawn twice.
void RewardDialog::addField(engine::Node& window) {
    engine::Engine& engine = screen_.game().engine();
    const engine::Size size = window.contentSize();
    auto field = std::make_unique<engine::Sprite>(engine.spriteFrames().frameOrImage(kFieldFrame));
    field->setAnchor({0.5f, 1.0f});
    field->setPosition(size.width / 2, size.height / 2 + 75);

    const engine::ui::EditBoxStyle style{
        .font = kFieldFont,
        .fontSize = 25,
        .textColor = engine::Color3::white(),
        .placeholder = kPlaceholder,
        .placeholderColor = {128, 128, 128},
        .maxLength = kMaxLetters,
        .margins = {50, 0},
        .background = kFieldFrame,
        .backgroundOpacity = 0,
        .returnKey = engine::ui::ReturnKey::Done,
    };
    std::unique_ptr<engine::ui::EditBox> box =
        engine::ui::EditBox::create({330, 85}, style, engine.fonts(), engine.spriteFrames());
    box->setName(kBoxName);
    box->setAnchor({0.5f, 0.5f});
    box->setPosition(field->contentSize().width / 2, field->contentSize().height / 2);
    box->setDelegate(this);
    box->setTextInput(&engine.textInput());
    field->addChild(std::move(box));
    window.addChild(std::move(field), 1, "nyuryoku");
}

// Judges the text stored at the last Return, not what the box shows at this moment; before any
// Return that is the empty string.
void RewardDialog::confirm(engine::Node& dialog) {
    if (!keyword().matches(entered_)) {
        screen_.game().sounds().playSE(sound_id::kWrong);
        createNotReward(dialog);
        return;
    }
    redeem(dialog);
}

void RewardDialog::redeem(engine::Node& dialog) {
    screen_.game().sounds().playSE(sound_id::kGet);
    engine::SettingsStore& store = screen_.store();
    // Items 0, 1 and 2 each go up by one. A count never stored reads as 0 and becomes 1; a count
    // of 4 becomes 5.
    for (int item = 0; item < kRewardItems; ++item) {
        store.setInt(keys::itemCount(item), store.getInt(keys::itemCount(item), 0) + 1);
        store.flush();
    }
    screen_.game().counters().addItemCount(CounterStore::kCoins, kCoins);
    // Written only after the items and coins have been given, so the mark never stands without the
    // reward.
    store.setBool(keys::kGetRewardCoin, true);
    store.flush();
    engine::log::print("reward keyword: redeemed ({} coins, items 0 to {})", kCoins, kRewardItems - 1);
    // Must be cleared before the dialog is hidden, or another tap on the fading OK would pay the
    // reward again.
    confirm_ = nullptr;
    screen_.hideDialog(dialog);
    screen_.createModalDialog(screen_.dialogText("reward_res"));
}

// Reuses the keyword dialog's layout with other texts and no edit field. confirm_ and entered_ are
// left as they are, so after "Yes" the dialog underneath works on with its own OK button and the
// text last entered.
void RewardDialog::createNotReward(engine::Node& rewardDialog) {
    DialogFrame& frame = screen_.dialogFrame();
    std::unique_ptr<engine::ui::Widget> root = frame.loadLayout(kLayout);
    // Its own name, so the game (and a test) can tell it from the dialog under it.
    root->setName("dialogNotReward");
    engine::Node& window = frame.window(*root);
    hideCloseButton(frame, window);
    addTexts(screen_, window, "not_reward_top", 110, "not_reward_bottom");

    engine::ui::Widget* dialog = root.get();
    // Held weakly: closing the dialog below must find it gone, never freed.
    NodeRef under(&rewardDialog);
    Common* screen = &screen_;
    DialogFrame::onEnded(frame.button(window, "btnYes"), [screen, dialog] {
        screen->game().sounds().playSE(sound_id::kButton);
        screen->hideDialog(*dialog);
    });
    DialogFrame::onEnded(frame.button(window, "btnNo"), [this, screen, dialog, under] {
        screen->game().sounds().playSE(sound_id::kClose);
        // "No" ends the whole attempt, so the OK of the dialog underneath is switched off before
        // both windows fade.
        confirm_ = nullptr;
        screen->hideDialog(*dialog);
        if (engine::Node* below = under.get()) {
            screen->hideDialog(*below);
        }
    });

    // Z-order and tag are the same as those of the dialog underneath, so a search by tag alone
    // cannot tell the two apart.
    screen_.addChild(std::move(root), dialog_layer::kSmallZ, dialog_layer::kSmallTag);
    screen_.showDialog(*dialog, 0.2);
}

void RewardDialog::editingDidBegin(engine::ui::EditBox& box) {
    engine::log::print("editBoxEditingDidBegin:{}", box.text());
    if (box.name() == kBoxName && confirm_ != nullptr) {
        // A Return less than a second ago may have left a delayed enabling on the button; unless
        // it is stopped, OK would come back while the player is typing again.
        confirm_->stopActionByTag(kConfirmDelayActionTag);
        confirm_->setEnabled(false);
    }
}

void RewardDialog::editingDidEnd(engine::ui::EditBox& box) {
    engine::log::print("editBoxEditingDidEnd:{}", box.text());
}

// Text in progress is only logged; entered_ does not change until returned() runs.
void RewardDialog::textChanged(engine::ui::EditBox&, const std::string& text) {
    engine::log::print("editBoxTextChanged:{}", text);
}

void RewardDialog::returned(engine::ui::EditBox& box) {
    if (box.name() != kBoxName) {
        return;
    }
    const std::string before = box.text();
    const std::string kept = keepLetters(before, kMaxLetters);
    engine::log::print("editBoxReturn:{} : {}", before, kept);
    box.setText(kept);
    // Read back from the box, so that the stored keyword is exactly what the box now holds.
    entered_ = box.text();
    // The delay runs on the button itself, so a dialog closed meanwhile
    // takes it along and nothing touches a button that is gone.
    if (confirm_ != nullptr) {
        engine::ui::Button* button = confirm_;
        // Restarts the wait instead of adding a second one: Returns at 0 s and 0.6 s enable the
        // button at 1.6 s, not at 1.0 s.
        button->stopActionByTag(kConfirmDelayActionTag);
        button->runAction(engine::act::sequence(engine::act::delay(kConfirmDelaySeconds),
                                                engine::act::call([button] { button->setEnabled(true); })),
                          kConfirmDelayActionTag);
    }
}

}  // namespace glowup
