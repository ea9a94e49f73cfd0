/*
 * Plays out the use of an item: a spoken line, an animation, experience and a stat, and during the
 * tutorial the first evolution. itemUse starts these and leaves a timer on the screen that calls
 * finish; finish frees the heroine and then either posts a notification or goes on to
 * firstEvolution. firstEvolutionDue_ carries that decision from the use to the end of the timer.
 * The bar's item-use mark is set here at the start; the evolution's last callback clears it, as
 * does the end of the drain.
 */
#include "game/dialogs/item_reaction.h"

#include "engine/action/actions.h"
#include "engine/anim/armature.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/value.h"
#include "engine/event/notification_center.h"
#include "engine/media/label.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/store/settings_store.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/app/sound_ids.h"
#include "game/app/sounds.h"
#include "game/app/store_keys.h"
#include "game/dialogs/evolution_dialog.h"
#include "game/dialogs/evolution_flash.h"
#include "game/dialogs/item_bar.h"
#include "game/scenario/label_factory.h"
#include "game/scenes/common.h"
#include "game/scenes/hud/hud.h"
#include "game/scenes/speech_balloon.h"

#include <fmt/format.h>

#include <cassert>

namespace glowup {

namespace {

// Ways of reacting per item. Each needs its own animation and its own group of lines in the
// settings.
constexpr int kVariants = 3;

// Indexed by item number, so the order must match the buttons. The sukiyaki has no stat, and its
// null entry is what makes itemUse skip that step.
constexpr ItemKind kKinds[ItemBar::kItems] = {
    {keys::kGameForCount, keys::kExpMojo, "女子度"},
    {keys::kSweetsForCount, keys::kExpReal, "美魔女度"},
    {keys::kDollForCount, keys::kExpGeek, "アイドル度"},
    {keys::kSukiyakiEatCount, nullptr, nullptr},
};

}  // namespace

// The item must be 0 to 3. The assert is gone in builds with NDEBUG, so callers have to keep to
// the range themselves.
const ItemKind& itemKind(int item) {
    assert(item >= 0 && item < ItemBar::kItems);
    return kKinds[item];
}

// Picks a line from the number drawn by the caller, so the same draw gives the same line. An empty
// result means there is nothing to say, and itemUse then shows no balloon.
std::string ItemReaction::chooseLine(const engine::Value& settings, int item, int variant, unsigned draw) {
    const engine::Value& lines = settings["heroine_item"][std::to_string(item)][std::to_string(variant)];
    const int count = lines.isMap() ? Common::getKeyCount(lines) : 0;
    engine::log::print("ValueMapKeyCount:{}", count);
    // Also keeps the remainder below from dividing by zero.
    if (count < 1) {
        engine::log::print("settings.plist: heroine_item/{}/{} missing or empty; expected lines \"1\"..\"n\"",
                           item, variant);
        return {};
    }
    // Keys start at 1: with 3 lines, a draw of 7 gives 7 % 3 + 1, the line "2". The keys must run
    // without a gap, since the count stands for the highest one.
    const std::string key = std::to_string(draw % static_cast<unsigned>(count) + 1);
    const engine::Value& line = lines[key];
    if (!line.isString()) {
        engine::log::print("settings.plist: heroine_item/{}/{}/{} missing; expected a string", item, variant,
                           key);
        return {};
    }
    return line.asString();
}

void ItemReaction::itemUse(int item, int quantity) {
    Common& screen = bar_.screen();
    Game& game = screen.game();
    GameManager& manager = game.manager();
    engine::SettingsStore& store = screen.store();
    game.sounds().playSE(sound_id::kTap);
    // The mark holds back the item buttons bound by updateItemBar, and the busy flag stays up
    // until finish lowers it.
    bar_.setItemUseMark(true);
    screen.flags().heroineBusy = true;

    engine::Armature* heroine = screen.storyHeroine();
    if (heroine != nullptr && heroine->parent() != nullptr) {
        heroine->parent()->removeChildByTag(Common::kBalloonTag);
    }
    const int costume = store.getInt(keys::kCurrentCostume, 0);
    engine::Random& random = game.engine().random();
    // Before her first costume (and in a replay) she has only the first way
    // of reacting.
    const int variant = costume != 0 && !manager.isReplay ? static_cast<int>(random.next() % kVariants) : 0;
    const std::string line = chooseLine(screen.settings(), item, variant, random.next());
    if (!line.empty()) {
        showBalloon(line);
    }
    if (heroine != nullptr) {
        heroine->stopAllActions();
        // Names count from 1 while both numbers count from 0: item 1 with variant 2 plays
        // "item02_3".
        heroine->animation().play(fmt::format("item{:02d}_{}", item + 1, variant + 1),
                                  engine::ArmatureAnimation::kDefaultBlend, engine::MovementLoop::Once);
    }
    // The timer runs on the screen and not on the heroine, whose actions are stopped whenever she
    // is sent elsewhere; on her, finish could be lost. It also runs when there is no heroine.
    screen.runAction(
        engine::act::sequence(engine::act::delay(kReactionSeconds), engine::act::call([this] { finish(); })),
        kReactionActionTag);

    if (!manager.isReplay) {
        const engine::Value& exp = screen.settings()["item"]["1"][std::to_string(item)]["exp"];
        if (!exp.isNumber()) {
            engine::log::print("settings.plist: item/1/{}/exp missing; expected an integer", item);
        }
        // Experience grows with the quantity: 3 items worth 10 each start the drain with 30. A
        // replay skips this and the stat, so the player's own progress is left alone.
        bar_.hud().drain().start(exp.asInt() * quantity);
        const ItemKind& kind = itemKind(item);
        if (kind.stat != nullptr) {
            const int value = store.getInt(kind.stat, 0) + kStatPerItem * quantity;
            store.setInt(kind.stat, value);
            store.flush();
            engine::log::print("{}:{}", kind.statLabel, value);
        }
    }
    // A use at the tutorial's item step (5, or 6, which the use moves on)
    // ends in the first evolution.
    firstEvolutionDue_ =
        manager.tutorialStep == ItemBar::kTutorialItemStep || manager.tutorialStep == kTutorialItemStep;
    // Comes after the flag above is set, because the flag depends on the step as it was when the
    // item was used.
    if (manager.tutorialStep == kTutorialItemStep) {
        ++manager.tutorialStep;
        screen.removeArrow();
    }
}

// Does nothing unless the heroine is in a room, since the balloon is placed from her and removed
// through her parent.
void ItemReaction::showBalloon(const std::string& line) {
    Common& screen = bar_.screen();
    engine::Armature* heroine = screen.storyHeroine();
    if (heroine == nullptr || heroine->parent() == nullptr) {
        return;
    }
    engine::Engine& engine = screen.game().engine();
    speech_balloon::show(
        *heroine, screen.createWithFont(line, story_text::kStoryFont, speech_balloon::kTextSize),
        engine.spriteFrames(),
        speech_balloon::areaBelow(engine.director().visibleSize(), bar_.hud().header().root()));
}

// Looks the heroine up again, because she may have been removed or replaced while the timer ran.
void ItemReaction::finish() {
    Common& screen = bar_.screen();
    if (engine::Armature* heroine = screen.storyHeroine();
        heroine != nullptr && heroine->parent() != nullptr) {
        heroine->parent()->removeChildByTag(Common::kBalloonTag);
    }
    if (screen.flags().leavingHome) {
        // She set out for an outing during the reaction: she stays busy, so
        // no tap or wander takes her off her way out.
        return;
    }
    screen.flags().heroineBusy = false;
    Game& game = screen.game();
    // Only the tutorial's item step evolves her here. "tutorial_end" alone
    // cannot tell: it is false again during the dressing-room tutorial, when
    // the item bar of the screen is in use, and an evolution then would put
    // her back to chapter 1.
    if (!firstEvolutionDue_) {
        game.engine().notifications().post(kMoveNotification);
        return;
    }
    // Cleared before the evolution starts, so one use leads to one evolution at most.
    firstEvolutionDue_ = false;
    firstEvolution();
}

void ItemReaction::firstEvolution() {
    Common& screen = bar_.screen();
    Game& game = screen.game();
    GameManager& manager = game.manager();
    ++manager.tutorialStep;
    screen.removeArrow();
    // Copied now, as the callbacks below run about two and three seconds later.
    const bool replay = manager.isReplay;
    if (replay) {
        // A replay notes the evolution in the manager alone; the stored chapter and costume stay
        // as they are.
        manager.replayEvolved = 1;
    } else {
        engine::SettingsStore& store = screen.store();
        // Written before the flash starts, so the new costume is already stored when the screen is
        // told to rebuild her.
        store.setInt(keys::kCurrentStoryNo, 1);
        store.setInt(keys::kCurrentCostume, 1);
        store.flush();
    }
    game.sounds().stopBgm();
    ItemBar* bar = &bar_;
    Common* owner = &screen;
    // Returns at once. The first callback runs after the fade in and the hold, under the opaque
    // panel, and the second after the fade out. The raw pointers rely on the panel being a child
    // of the screen, so its actions end with it.
    evolution_flash::run(
        screen,
        [bar, owner, replay] {
            evolution_flash::swapHeroine(
                *owner, replay ? kReplayShowCharacterNotification : kShowCharacterNotification);
            bar->evolution().createEvolutionDialog(1);
        },
        [bar] { bar->setItemUseMark(false); });
}

}  // namespace glowup
