/*
 * Slides a drawer of item buttons in and out and decides what a tap on each may do. createItemBar
 * loads the layout, puts the counts on the buttons and binds their handlers through bindItem; a
 * release has to pass the handler's checks and then those of pressItem before the use dialog
 * opens. The quantity chosen there reaches the reaction through itemUse. A handler keeps the count
 * it was bound with, so updateItemBar has to run after a stored count changes.
 */
#include "game/dialogs/item_bar.h"

#include "engine/action/actions.h"
#include "engine/anim/armature.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/media/label.h"
#include "engine/scene/director.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/widget.h"
#include "game/app/facing.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/app/levels.h"
#include "game/app/sound_ids.h"
#include "game/app/sounds.h"
#include "game/app/store_keys.h"
#include "game/dialogs/dialog_frame.h"
#include "game/dialogs/item_reaction.h"
#include "game/dialogs/item_use_dialog.h"
#include "game/scenes/common.h"
#include "game/scenes/hud/hud.h"

#include <fmt/format.h>

#include <string>

namespace glowup {

namespace {

// Also the default when no life count is stored, so a missing value counts as full.
constexpr int kFullHearts = 5;
// Distance from the right edge of a button to the centre of its count.
constexpr float kCountRight = 20;
// How far below the top of each button its count sits.
constexpr float kCountBelowTop[ItemBar::kItems] = {23, 22, 20, 20};

std::string itemButtonName(int item) {
    return fmt::format("btnItem{:02d}", item);
}

}  // namespace

// The dialog and the reaction get *this before bar_ and itemUseMark_ are initialised, since
// members are set up in the order of their declaration. Their constructors may keep the reference
// but must not use the bar yet.
ItemBar::ItemBar(Common& screen, Hud& hud, EvolutionDialog& evolution)
    : screen_(screen),
      hud_(hud),
      evolution_(evolution),
      dialog_(std::make_unique<ItemUseDialog>(*this)),
      reaction_(std::make_unique<ItemReaction>(*this)) {}

// Defined here, where ItemUseDialog and ItemReaction are complete types; the header only declares
// them, and unique_ptr needs the full type to delete them.
ItemBar::~ItemBar() = default;

Hearts& ItemBar::hearts() {
    return screen_.hearts();
}

void ItemBar::wire(HudHooks& hooks) {
    hooks.itemUseFinished = [this] { itemUseMark_ = false; };
}

// The cast holds because createItemBar is the one place that sets bar_, and it stores a widget.
engine::ui::Widget* ItemBar::bar() const {
    return static_cast<engine::ui::Widget*>(bar_.get());
}

// Null when the bar is not built, when the layout has no such name, or when the named widget is
// not a button. Callers skip the item then.
engine::ui::Button* ItemBar::itemButton(int item) const {
    engine::ui::Widget* root = bar();
    return root != nullptr ? dynamic_cast<engine::ui::Button*>(root->findByName(itemButtonName(item)))
                           : nullptr;
}

// The number to display, which can differ from the stored count that bindItem is given.
int ItemBar::shownCount(int item) const {
    // A replay lends the heroine one game to play with; nothing is held.
    if (item == 0 && screen_.game().manager().isReplay) {
        return 1;
    }
    return screen_.game().store().getInt(keys::itemCount(item), 0);
}

void ItemBar::createItemBar() {
    if (bar() != nullptr) {
        engine::log::line("item bar: already built on this screen; the second call is ignored");
        return;
    }
    Game& game = screen_.game();
    const GameManager& manager = game.manager();
    std::unique_ptr<engine::ui::Widget> root = game.engine().layouts().load(kLayout);
    root->setAnchor({0, 0});
    engine::ui::Widget* raw = root.get();
    // Set before the loop below, because bindItem finds its button through bar().
    bar_.reset(raw);

    const bool tutorialOver = screen_.store().getBool(keys::kTutorialEnd, false);
    // The switch works outside a replay once the tutorial is over, and at the tutorial's item step
    // even in a replay. In other states it gets no handler here, so the drawer stays as it is.
    if ((!manager.isReplay && tutorialOver) || manager.tutorialStep == kTutorialItemStep) {
        engine::ui::Button* toggle = screen_.dialogFrame().button(*raw, "btnSwitch");
        if (toggle != nullptr) {
            toggle->setTouchCallback([this](engine::ui::Widget&, engine::ui::TouchEvent event) {
                switch (event) {
                    case engine::ui::TouchEvent::Began:
                        screen_.flags().swallow = true;
                        break;
                    case engine::ui::TouchEvent::Cancelled:
                        screen_.flags().swallow = false;
                        break;
                    case engine::ui::TouchEvent::Moved:
                        break;
                    case engine::ui::TouchEvent::Ended:
                        pressSwitch();
                        break;
                }
            });
        }
    }

    for (int i = 0; i < kItems; ++i) {
        engine::ui::Button* button = screen_.dialogFrame().button(*raw, itemButtonName(i));
        if (button == nullptr) {
            continue;
        }
        // The stored count, not the displayed one: in a replay item 0 shows 1 whatever is stored,
        // and pressItem does not look at this value there.
        const int held = screen_.store().getInt(keys::itemCount(i), 0);
        std::unique_ptr<engine::Label> count =
            screen_.createWithFont(std::to_string(shownCount(i)), DialogFrame::kTextFont, kCountSize);
        count->setColor(engine::Color3::white());
        count->setAlignment(engine::TextAlign::Center);
        count->setAnchor({0.5f, 0.5f});
        const engine::Size size = button->contentSize();
        // Measured from the top right corner. On a button 100 wide and 90 high, the count of item
        // 0 is centred at (80, 67).
        count->setPosition(size.width - kCountRight, size.height - kCountBelowTop[i]);
        button->addChild(std::move(count), kCountZ, kCountTag);
        bindItem(i, held, false);
    }

    engine::Node* tabBar = screen_.childByTag(Common::kTabBarTag);
    // The drawer rests on the top edge of the tab bar, or on the bottom of the screen when there
    // is none.
    const float y = tabBar != nullptr ? tabBar->position().y + tabBar->contentSize().height : 0;
    root->setPosition(kClosedX, y);
    screen_.addChild(std::move(root), kZOrder, Common::kItemBarTag);
}

void ItemBar::updateItemBar() {
    const engine::SettingsStore& store = screen_.game().store();
    for (int i = 0; i < kItems; ++i) {
        engine::ui::Button* button = itemButton(i);
        if (button == nullptr) {
            continue;
        }
        if (auto* count = dynamic_cast<engine::Label*>(button->childByTag(kCountTag))) {
            count->setText(std::to_string(shownCount(i)));
        }
        // Bound again even when the text is unchanged, since the old handler still holds the old
        // count and the looser checks from before the first use.
        bindItem(i, store.getInt(keys::itemCount(i), 0), true);
    }
}

// The button has one touch callback, which this replaces. The count and the afterUse choice are
// copied into it and stay fixed until the next binding.
void ItemBar::bindItem(int item, int held, bool afterUse) {
    engine::ui::Button* button = itemButton(item);
    if (button == nullptr) {
        return;
    }
    button->setTouchCallback([this, item, held, afterUse](engine::ui::Widget&, engine::ui::TouchEvent event) {
        SceneFlags& flags = screen_.flags();
        switch (event) {
            case engine::ui::TouchEvent::Began:
                flags.swallow = true;
                return;
            case engine::ui::TouchEvent::Cancelled:
                flags.swallow = false;
                return;
            case engine::ui::TouchEvent::Moved:
                return;
            case engine::ui::TouchEvent::Ended:
                break;
        }
        if (flags.leavingHome) {
            // Her reaction would stop her on her way out to the outing.
            return;
        }
        if (afterUse) {
            // After a use the buttons wait until its experience is in, the
            // evolution it may bring has happened and no story is on.
            Game& game = screen_.game();
            if (!game.store().getBool(keys::kTutorialEnd, false) || itemUseMark_ ||
                checkLevelUp(game.store(), screen_.settings()) ||
                screen_.childByTag(Common::kScenarioStageTag) != nullptr) {
                return;
            }
        } else if (hud_.drain().isRunning()) {
            // This first handler also serves the tutorial's item step, so it waits for a running
            // drain but does not ask for the tutorial to be over.
            return;
        }
        // Began raised the flag; it is lowered before pressItem, which may open a dialog.
        flags.swallow = false;
        pressItem(item, held);
    });
}

// The order of the checks decides what the player is told: with 5 hearts and no sukiyaki, the
// message is that life is full, not that the item is missing.
void ItemBar::pressItem(int item, int held) {
    Game& game = screen_.game();
    const GameManager& manager = game.manager();
    const engine::SettingsStore& store = game.store();
    const bool tutorialOver = store.getBool(keys::kTutorialEnd, false);
    if (tutorialOver && !manager.isReplay && item == kSukiyaki &&
        store.getInt(keys::kLifeCount, kFullHearts) >= kFullHearts) {
        game.sounds().playSE(sound_id::kWrong);
        screen_.createModalDialog(screen_.dialogText("life_max"));
        return;
    }
    // In a replay item 0 can be used whatever the store holds, and the other items do nothing.
    if (manager.isReplay) {
        if (item != 0) {
            return;
        }
    } else if (held < 1) {
        // Before the end of the tutorial the player has nothing to buy
        // with yet: the tap simply does nothing.
        if (tutorialOver) {
            game.sounds().playSE(sound_id::kWrong);
            screen_.createModalDialog(screen_.dialogText("not_item"));
        }
        return;
    }
    game.sounds().playSE(sound_id::kButton);
    screen_.removeTouchEvent();
    createItemUseDialog(item);
}

void ItemBar::pressSwitch() {
    // Opening calls her to the middle, which would stop her on her way out.
    if (hud_.drain().isRunning() || screen_.flags().leavingHome) {
        return;
    }
    engine::ui::Widget* root = bar();
    if (root == nullptr) {
        return;
    }
    Game& game = screen_.game();
    const GameManager& manager = game.manager();
    game.sounds().playSE(sound_id::kPage);
    // The position itself is the open state: at 600 the drawer opens to 0, and at 0 it closes to
    // 600. There is no separate flag to keep in step.
    const bool opening = root->position().x > 0;
    root->runAction(engine::act::moveTo(kSlideSeconds, {opening ? 0.0f : kClosedX, root->position().y}));
    screen_.flags().swallow = false;

    if (manager.tutorialStep == kTutorialItemStep) {
        if (engine::Node* arrow = screen_.childByTag(Common::kArrowTag)) {
            // The arrow goes by its own position: right of the open spot it moves there, otherwise
            // it returns to the switch.
            const float x = arrow->position().x > kArrowOpenX ? kArrowOpenX : kArrowClosedX;
            arrow->runAction(engine::act::moveTo(kSlideSeconds, {x, arrow->position().y}));
        }
    }
    if (!manager.isReplay && screen_.store().getBool(keys::kTutorialEnd, false) && opening) {
        callHeroineToMiddle();
    }
}

void ItemBar::callHeroineToMiddle() {
    engine::Armature* heroine = screen_.storyHeroine();
    if (heroine == nullptr) {
        return;
    }
    const engine::Size window = screen_.game().engine().director().windowSize();
    // In a window of 640 by 960 this is (320, 390).
    const engine::Vec2 middle{window.width / 2, window.height / 2 - kMiddleBelowCentre};
    const engine::Vec2 at = heroine->position();
    // Already there, she just stands; the walk below would otherwise have her step on the spot for
    // its full 0.8 seconds.
    if (at.x == middle.x && at.y == middle.y) {
        heroine->animation().play("stand");
        heroine->stopAllActions();
        return;
    }
    if (engine::Node* room = heroine->parent()) {
        // The balloon belongs to the room, not to her, so it would stay behind when she walks off.
        room->removeChildByTag(Common::kBalloonTag);
    }
    // An earlier move must end first, or it would pull against the new one.
    heroine->stopAllActions();
    heroine->animation().play("tap_walk", engine::ArmatureAnimation::kDefaultBlend,
                              engine::MovementLoop::Loop);
    // Facing her way, or she would walk backwards.
    faceToward(*heroine, middle.x);
    // The walk takes the same time from any distance, so she moves faster from farther away.
    heroine->runAction(
        engine::act::sequence(engine::act::moveTo(kWalkSeconds, middle), engine::act::call([heroine] {
                                  heroine->animation().play("stand");
                                  heroine->stopAllActions();
                              })));
}

void ItemBar::createItemUseDialog(int item) {
    dialog_->create(item);
}

// Reads the quantity from the dialog at this moment, so the dialog must still hold the choice for
// this item.
void ItemBar::itemUse(int item) {
    reaction_->itemUse(item, dialog_->quantity());
}

}  // namespace glowup
