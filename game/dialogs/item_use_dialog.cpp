/*
 * Builds the window in which the player picks how many of an item to use, and carries out the
 * choice. create() lays the window out and wires its buttons; up and down run step(), which keeps
 * quantity_ and the shown number together, while yes and close end in use() and close(). node_
 * tells these handlers whether a dialog is open: they return at once when it is empty, and
 * dismiss() empties it. use() settles the store and the item's effect before the window goes.
 */
#include "game/dialogs/item_use_dialog.h"

#include "engine/action/actions.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/media/label.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/app/sound_ids.h"
#include "game/app/sounds.h"
#include "game/app/store_keys.h"
#include "game/dialogs/dialog_frame.h"
#include "game/dialogs/item_bar.h"
#include "game/dialogs/item_reaction.h"
#include "game/scenes/common.h"
#include "game/scenes/hud/hearts.h"
#include "game/scenes/hud/hud.h"
#include "game/scenes/hud/tab_bar.h"

#include <algorithm>
#include <string>

namespace glowup {

namespace {

// Both are distances below the window's middle, and y grows upward: the picture's bottom edge sits
// at 25 and the text's top edge at 40. In a window 400 high they land at 175 and 160, which leaves
// 15 between them.
constexpr float kPictureBelowMiddle = 25;
constexpr float kTextBelowMiddle = 40;
constexpr float kTitleTop = 3;
constexpr float kQuantityRight = 30;
constexpr float kQuantityBottom = 18;
constexpr float kBitmapLineHeight = 78;
constexpr float kSystemLineHeight = 36;

// An entry that is missing or not a string is logged and read as "", so create() carries on with
// the rest of the window.
std::string itemString(const engine::Value& entry, int item, const char* key) {
    const engine::Value& value = entry[key];
    if (!value.isString()) {
        engine::log::print("settings.plist: item/1/{}/{} missing; expected a string", item, key);
        return {};
    }
    return value.asString();
}

}  // namespace

// With 3 held, up takes 1 to 2 and 2 to 3, then returns 3 again; down goes back to 1 and stays
// there. With 0 or 1 held, a quantity of 1 stays 1 in both directions. A result equal to the input
// is how step() recognises a refused press.
int steppedQuantity(int quantity, int held, bool up) {
    if (up) {
        return quantity < held ? quantity + 1 : quantity;
    }
    return quantity < 2 ? quantity : quantity - 1;
}

// create() is where node_ gets its value, and it stores the Widget root there, so the unchecked
// cast holds.
engine::ui::Widget* ItemUseDialog::node() const {
    return static_cast<engine::ui::Widget*>(node_.get());
}

void ItemUseDialog::create(int item) {
    Common& screen = bar_.screen();
    Game& game = screen.game();
    const GameManager& manager = game.manager();
    // One object serves one dialog after another, so the count left from the last item goes back
    // to 1, in step with the "1" the label starts with.
    quantity_ = 1;
    const engine::Value& entry = screen.settings()["item"]["1"][std::to_string(item)];
    if (!entry.isMap()) {
        engine::log::print("settings.plist: item/1/{} missing; expected the item's map", item);
    }

    DialogFrame& frame = screen.dialogFrame();
    std::unique_ptr<engine::ui::Widget> root = frame.loadLayout(kLayout);
    // This reference outlives the move of root into the screen: moving the unique_ptr hands over
    // the widget without relocating it. The button look-ups at the end of create() depend on that.
    engine::Node& window = frame.window(*root);
    const engine::Size size = window.contentSize();
    engine::SpriteFrameCache& frames = game.engine().spriteFrames();

    if (engine::Node* title = window.findByName("imgTitle")) {
        auto plate =
            std::make_unique<engine::Sprite>(frames.frameOrImage(itemString(entry, item, "img_name")));
        plate->setAnchor({0.5f, 0});
        plate->setPosition(title->contentSize().width / 2, kTitleTop);
        title->addChild(std::move(plate), 0, "itemTitle");
    }
    auto picture = std::make_unique<engine::Sprite>(frames.frameOrImage(itemString(entry, item, "img")));
    picture->setAnchor({0.5f, 0});
    picture->setPosition(size.width / 2, size.height / 2 - kPictureBelowMiddle);
    window.addChild(std::move(picture), 0, "itemPicture");

    std::unique_ptr<engine::Label> text =
        screen.createWithFont(itemString(entry, item, "text"), DialogFrame::kTextFont, kTextSize);
    text->setAlignment(engine::TextAlign::Center);
    text->setLineHeight(manager.useBitmapFont == 1 ? kBitmapLineHeight : kSystemLineHeight);
    // Anchored by the top edge, so a longer description grows downward, away from the picture.
    text->setAnchor({0.5f, 1});
    text->setPosition(size.width / 2, size.height / 2 - kTextBelowMiddle);
    window.addChild(std::move(text), 0, "itemText");

    engine::Node* box = window.findByName(kCountBox);
    if (box == nullptr) {
        engine::log::print("layout \"{}\": widget \"{}\" missing; the quantity shows nowhere", kLayout,
                           kCountBox);
    } else {
        std::unique_ptr<engine::Label> count =
            screen.createWithFont("1", DialogFrame::kTextFont, kQuantitySize);
        count->setColor(engine::Color3::white());
        // Anchored at its right edge, so a second digit extends to the left and the gap to the
        // box's edge stays at 30.
        count->setAnchor({1, 0});
        count->setPosition(box->contentSize().width - kQuantityRight, kQuantityBottom);
        box->addChild(std::move(count), kQuantityZ, kQuantityTag);
    }
    // Runs for a null box too, which drops any box from an earlier dialog. step() then still
    // counts but has no label to update.
    countBox_.reset(box);

    const bool tutorialOver = screen.store().getBool(keys::kTutorialEnd, false);
    engine::ui::Button* closeButton = frame.button(window, "btnClose");
    // A store without the tutorial key reads as false, so the player counts as still in the
    // tutorial and the close button is hidden.
    if (!manager.isReplay && tutorialOver) {
        DialogFrame::onEnded(closeButton, [this] { close(); });
    } else if (closeButton != nullptr) {
        // In the tutorial and in a replay the item has to be used.
        closeButton->setVisible(false);
    }

    screen.positionFillDefference(*root);
    engine::ui::Widget* added =
        screen.addChild(std::move(root), dialog_layer::kLargeZ, dialog_layer::kLargeTag);
    node_.reset(added);
    screen.showDialog(*added, kPopSeconds);

    DialogFrame::onEnded(frame.button(window, "btnYes"), [this, item] { use(item); });
    // With the arrows hidden quantity_ stays at 1. use() leans on this for the sukiyaki: it takes
    // quantity_ from the store but adds exactly one to the use counter.
    const bool fixedQuantity = manager.isReplay || item == ItemBar::kSukiyaki;
    for (const bool up : {true, false}) {
        engine::ui::Button* button = frame.button(window, up ? "btnUp" : "btnDown");
        if (button == nullptr) {
            continue;
        }
        button->setVisible(!fixedQuantity);
        DialogFrame::onEnded(button, [this, item, up] { step(item, up); });
        // They nudge on their own while the dialog fades in and out; the
        // cascade comes back when the dialog closes.
        button->setCascadeOpacity(false);
    }
}

void ItemUseDialog::step(int item, bool up) {
    engine::ui::Widget* root = node();
    if (root == nullptr) {
        return;
    }
    Common& screen = bar_.screen();
    // The nudge comes before the quantity is checked, so a refused press moves the button as well.
    // The second move undoes the first, and the button ends where it began.
    if (engine::Node* button = root->findByName(up ? "btnUp" : "btnDown")) {
        const float dy = up ? kButtonNudge : -kButtonNudge;
        button->runAction(engine::act::sequence(engine::act::moveBy(kNudgeSeconds, {0, dy}),
                                                engine::act::moveBy(kNudgeSeconds, {0, -dy})));
    }
    // Read again on each press, so the limit follows what the store holds now, not what it held
    // when the dialog opened.
    const int held = screen.store().getInt(keys::itemCount(item), 0);
    const int next = steppedQuantity(quantity_, held, up);
    if (next == quantity_) {
        screen.game().sounds().playSE(sound_id::kWrong);
        return;
    }
    screen.game().sounds().playSE(sound_id::kBlip);
    quantity_ = next;
    if (engine::Node* box = countBox_.get()) {
        if (auto* count = dynamic_cast<engine::Label*>(box->childByTag(kQuantityTag))) {
            count->setText(std::to_string(quantity_));
        }
    }
}

void ItemUseDialog::restoreCascade() {
    engine::ui::Widget* root = node();
    if (root == nullptr) {
        return;
    }
    root->setCascadeOpacity(true);
    for (const char* name : {"btnUp", "btnDown"}) {
        if (engine::Node* button = root->findByName(name)) {
            button->setCascadeOpacity(true);
        }
    }
}

// The store's item count stays as it was: a picked quantity is only taken in use().
void ItemUseDialog::close() {
    engine::ui::Widget* root = node();
    if (root == nullptr) {
        return;
    }
    Common& screen = bar_.screen();
    screen.game().sounds().playSE(sound_id::kClose);
    dismiss(*root);
    screen.addTouchEvent(kCloseTapDelay);
}

void ItemUseDialog::dismiss(engine::ui::Widget& root) {
    // Must run before node_ is emptied, because it finds the root through node(), and before the
    // hide, so that the two arrows fade with the rest of the window.
    restoreCascade();
    bar_.screen().hideDialog(root);
    // Forgotten at once: a second tap on a button while the dialog fades out
    // finds no dialog and does nothing.
    node_.reset();
    countBox_.reset();
}

void ItemUseDialog::use(int item) {
    engine::ui::Widget* root = node();
    if (root == nullptr) {
        return;
    }
    Common& screen = bar_.screen();
    Game& game = screen.game();
    const GameManager& manager = game.manager();
    engine::SettingsStore& store = screen.store();
    game.sounds().playSE(sound_id::kCoins);
    // A replay skips both the quantity check and the subtraction, but the item's effect and its
    // use counter below still run.
    if (!manager.isReplay) {
        if (quantity_ < 1) {
            return;
        }
        const std::string key = keys::itemCount(item);
        // Clamped at zero: if the store has dropped to 2 while 3 are picked, 0 is written rather
        // than -1. The flush saves this before the effect starts; the later one saves the use
        // counter.
        store.setInt(key, std::max(store.getInt(key, 0) - quantity_, 0));
        store.flush();
    }
    const ItemKind& kind = itemKind(item);
    if (item == ItemBar::kSukiyaki) {
        Hearts& hearts = bar_.hearts();
        hearts.stopLifeCountDown();
        if (engine::Node* tabBar = screen.childByTag(Common::kTabBarTag)) {
            tabBar->removeChildByTag(Hearts::kFrameTag);
        }
        hearts.lifeCureAnimation();
        store.setInt(kind.useCounter, store.getInt(kind.useCounter, 0) + 1);
    } else {
        // Only the item number is handed over. The picked count stays readable through quantity(),
        // since nothing changes it here and dismiss() leaves it alone.
        bar_.itemUse(item);
        store.setInt(kind.useCounter, store.getInt(kind.useCounter, 0) + quantity_);
    }
    store.flush();
    bar_.updateItemBar();
    // A use may unlock an illustration the player has not seen yet.
    bar_.hud().tabBar().updateGalleryBadge();

    dismiss(*root);
    // manager is a reference, so this sees the flag as it stands after the item's effect has run,
    // not as it was when the button was pressed.
    if (!manager.isTutorialActive) {
        screen.addTouchEvent(kUseTapDelay);
    }
}

}  // namespace glowup
