/*
 * Carries the heroine from one chapter to the next and presents the costume that comes with it.
 * initEvolution writes the new chapter to the store and callEvolutionDialog later reads it back,
 * so the bookkeeping has to run first; the store is the only link between the two. The flash then
 * swaps the heroine and opens the dialog from its callback. The dialog takes its stars and share
 * text from the closet section of the settings, and reports its state to the rest of the screen
 * through SceneFlags.
 */
#include "game/dialogs/evolution_dialog.h"

#include "engine/anim/armature.h"
#include "engine/anim/armature_cache.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "game/app/game.h"
#include "game/app/levels.h"
#include "game/app/sound_ids.h"
#include "game/app/sounds.h"
#include "game/app/store_keys.h"
#include "game/dialogs/data_format.h"
#include "game/dialogs/dialog_frame.h"
#include "game/dialogs/evolution_flash.h"
#include "game/dialogs/share_button.h"
#include "game/dialogs/store_links.h"
#include "game/platform/host.h"
#include "game/scenes/common.h"
#include "game/scenes/hud/header_bar.h"

#include <fmt/format.h>

#include <algorithm>

namespace glowup {

namespace {

constexpr int kSlotsPerPage = 4;
constexpr int kFirstEndingCostume = 11;
constexpr const char* kShareCategory = "シェア";

// The result points into `settings` and is valid only as long as that is. Null stands for any
// entry that is not a map; the callers log it, since they know which field they wanted.
const engine::Value* closetEntry(const engine::Value& settings, int costumeId) {
    const ClosetPlace place = closetPlace(costumeId);
    const engine::Value& entry = settings["closet"][std::to_string(place.page)][std::to_string(place.slot)];
    return entry.isMap() ? &entry : nullptr;
}

}  // namespace

ClosetPlace closetPlace(int costumeId) {
    // Ids count from 1 but the division needs a count from 0: costume 6 becomes index 5, page 2,
    // slot 1, and costume 13 becomes page 4, slot 0. Ids below 1 are treated as costume 1, which
    // keeps the slot from going negative.
    const int index = std::max(costumeId, 1) - 1;
    return {index / kSlotsPerPage + 1, index % kSlotsPerPage};
}

std::string shareImagePath(int costumeId) {
    if (costumeId >= kFirstEndingCostume) {
        // The endings are numbered from 1 again: costume 12 gives "share/shareimg_ed2.jpg", while
        // costume 7 below gives "share/shareimg_07.jpg".
        return fmt::format("share/shareimg_ed{}.jpg", costumeId - 10);
    }
    return fmt::format("share/shareimg_{:02d}.jpg", costumeId);
}

int costumeRarity(const engine::Value& settings, int costumeId) {
    const engine::Value* entry = closetEntry(settings, costumeId);
    if (entry == nullptr || !(*entry)["rare"].isNumber()) {
        const ClosetPlace place = closetPlace(costumeId);
        engine::log::print(
            "settings.plist: closet/{}/{}/rare missing for costume {}; expected an integer 1..5", place.page,
            place.slot, costumeId);
        return 0;
    }
    // Keeps the count within the row of stars: a configured 9 shows as 5, and a negative number as
    // 0.
    return std::clamp((*entry)["rare"].asInt(), 0, EvolutionDialog::kStars);
}

std::string costumeShareText(const engine::Value& settings, int costumeId, const std::string& storeLink) {
    const engine::Value* entry = closetEntry(settings, costumeId);
    const ClosetPlace place = closetPlace(costumeId);
    if (entry == nullptr || !(*entry)["share"].isString()) {
        engine::log::print("settings.plist: closet/{}/{}/share missing for costume {}; expected a string",
                           place.page, place.slot, costumeId);
        return {};
    }
    const engine::Value& format = settings["share_closet_android"];
    if (!format.isString()) {
        engine::log::line("settings.plist: share_closet_android missing; expected a format of two %s");
        return {};
    }
    // The order of the values is fixed: the costume's own text fills the first %s and the store
    // link the second. A template with another number or kind of conversions is refused and logged
    // by data_format.
    const std::optional<std::string> text = data_format::format(
        "settings.plist: share_closet_android", format.asString(),
        {data_format::Arg::text((*entry)["share"].asString()), data_format::Arg::text(storeLink)});
    if (!text) {
        return {};
    }
    if (text->size() > EvolutionDialog::kShareTextBytes) {
        engine::log::print("settings.plist: closet/{}/{}/share too long once formatted ({} bytes); cut to {}",
                           place.page, place.slot, text->size(), EvolutionDialog::kShareTextBytes);
    }
    // Runs for short texts too, which pass unchanged unless they hold invalid UTF-8. The result
    // can be below the limit: a text of three-byte letters alone ends at 498 bytes, as 499 would
    // split one.
    return data_format::truncateUtf8(*text, EvolutionDialog::kShareTextBytes);
}

void EvolutionDialog::initEvolution() {
    engine::SettingsStore& store = screen_.store();
    // A player who has not reviewed yet may be asked again in the new chapter.
    if (!store.getBool(keys::kIsReview, false)) {
        store.setBool(keys::kShowReviewDialog, false);
    }
    const int chapter = store.getInt(keys::kCurrentStoryNo, 1);
    // After the last regular chapter the stats pick the ending. They must be read as they stand at
    // this moment; only the experience is reset below, not the three stats.
    const int next =
        chapter == kLastRegularChapter ? getEndingCostumeId() : chapterAfterEvolution(store, chapter);
    // Chapters and costumes share one numbering, so the same number goes into both keys. The flush
    // follows the last write, so that the new chapter, costume and experience are saved together.
    store.setInt(keys::kCurrentStoryNo, next);
    store.setInt(keys::kCurrentCostume, next);
    store.setInt(keys::kExp, 0);
    store.flush();
    engine::log::print("evolution: chapter {} -> {}", chapter, next);
    // The bar is redrawn only after the experience is back to 0 in the store.
    if (header_ != nullptr) {
        header_->updateExpGauge();
        header_->updateExpLabel();
    }
}

int EvolutionDialog::getEndingCostumeId() const {
    const engine::SettingsStore& store = screen_.game().store();
    const int mojo = store.getInt(keys::kExpMojo, 0);
    const int real = store.getInt(keys::kExpReal, 0);
    const int geek = store.getInt(keys::kExpGeek, 0);
    engine::log::print("\n喪女:{}\nリア充:{}\nオタク:{}", mojo, real, geek);
    // The argument order is geek, real, mojo, the reverse of the reads above. All three are plain
    // ints, so a swap would still build and quietly choose the wrong ending.
    return endingChapter(geek, real, mojo);
}

void EvolutionDialog::callEvolutionDialog() {
    screen_.game().sounds().stopBgm();
    Common* screen = &screen_;
    // Both callbacks run later and hold `this`, so the dialog object must outlive the flash.
    evolution_flash::run(
        screen_,
        [this, screen] {
            evolution_flash::swapHeroine(*screen, kShowCharacterNotification);
            // The chapter is read when the callback runs, not when the flash starts, so it is the
            // number the store holds at that moment.
            createEvolutionDialog(screen->store().getInt(keys::kCurrentStoryNo, 1));
        },
        [this] {
            // Looked up when the flash ends, so a handler set after the call to
            // callEvolutionDialog still runs.
            if (onFlashEnd) {
                onFlashEnd();
            }
        });
}

void EvolutionDialog::createEvolutionDialog(int costumeId) {
    Game& game = screen_.game();
    engine::Engine& engine = game.engine();
    game.sounds().playSE(sound_id::kEvolve);
    SceneFlags& flags = screen_.flags();
    flags.evolutionDialog = true;

    DialogFrame& frame = screen_.dialogFrame();
    std::unique_ptr<engine::ui::Widget> root = frame.loadLayout(kLayout);
    screen_.positionFillDefference(*root);
    engine::Node& window = frame.window(*root);
    const engine::Size size = window.contentSize();

    // The animations are optional: when one cannot be made, the dialog opens without it. This one
    // gets a higher z-order than the stars and the heroine, so it is drawn over them.
    if (std::unique_ptr<engine::Armature> levelUp = screen_.getLevelUpAnimation()) {
        levelUp->setPosition(size.width / 2, size.height - 10);
        window.addChild(std::move(levelUp), kLevelUpZ, kLevelUpTag);
    }
    if (std::unique_ptr<engine::Armature> sparkles = screen_.getKiraAnimation()) {
        sparkles->setPosition(size.width / 2, size.height / 2);
        window.addChild(std::move(sparkles));
    }

    const int rare = costumeRarity(screen_.settings(), costumeId);
    // With a rarity of 3, the stars at x 164, 209 and 254 are filled and those at 299 and 344 are
    // empty.
    for (int i = 0; i < kStars; ++i) {
        auto star = std::make_unique<engine::Sprite>(
            engine.spriteFrames().frameOrImage(i < rare ? "star_01.png" : "star_00.png"));
        star->setAnchor({0.5f, 0.5f});
        star->setPosition(kFirstStarX + kStarStep * static_cast<float>(i), kStarY);
        window.addChild(std::move(star), 0, fmt::format("star{}", i));
    }

    const std::string file = fmt::format("panels/animation/Chara{:02d}.ExportJson", costumeId);
    // The file has to be registered before an armature can be created from it by name. Costume 3
    // needs "Chara03.ExportJson" and the armature "Chara03" in it, so both names must keep the
    // same two-digit padding.
    engine.armatures().addFile(file);
    if (std::unique_ptr<engine::Armature> heroine =
            engine.armatures().create(fmt::format("Chara{:02d}", costumeId))) {
        heroine->setScale(kHeroineScale);
        heroine->animation().play("outing", engine::ArmatureAnimation::kDefaultBlend,
                                  engine::MovementLoop::Loop);
        // Anchored at the bottom centre, so kHeroineY is where she stands and a change of
        // kHeroineScale grows her upwards.
        heroine->setAnchor({0.5f, 0});
        heroine->setPosition(size.width / 2, kHeroineY);
        window.addChild(std::move(heroine), 0, "heroine");
    } else {
        engine::log::print("evolution dialog: no heroine for costume {} ({}); the window shows none",
                           costumeId, file);
    }

    const std::string image = shareImagePath(costumeId);
    // May be empty when a settings key is missing; the share buttons are set up all the same.
    const std::string text =
        costumeShareText(screen_.settings(), costumeId, store_links::appDetailsUrl(screen_.settings()));
    attachShare(window, "btnLine", Host::kLine, text, image);
    attachShare(window, "btnTwitter", Host::kTwitter, text, image);
    attachShare(window, "btnFacebook", Host::kFacebook, text, image);

    // The screen takes ownership here and `root` is empty afterwards, so the steps below go
    // through `added`. The opening needs a node that is already on the screen.
    engine::ui::Widget* added = screen_.addChild(std::move(root), dialog_layer::kLargeZ);
    flags.evolutionDialogNode.reset(added);
    screen_.showDialog(*added, kPopSeconds);
    screen_.addTouchEvent(kTapDelay);

    engine::SettingsStore& store = screen_.store();
    // Marks the costume as owned when its dialog opens. As long as its showCostumeDialog key is
    // unset, newCostume in the autoplay code counts it as new.
    store.setBool(keys::getCostume(costumeId), true);
    store.flush();
}

void EvolutionDialog::attachShare(engine::Node& window, const char* name, int target, const std::string& text,
                                  const std::string& image) {
    engine::ui::Button* button = screen_.dialogFrame().button(window, name);
    // A layout without one of the buttons still gets the others, because each is attached by its
    // own call.
    if (button == nullptr) {
        return;
    }
    // A touch that began on a share button is not a tap that closes the
    // dialog: the flag tells the tap dispatcher to let it (or, after a
    // cancelled touch, the next one) pass.
    Common* screen = &screen_;
    // The text and image are captured by value, as the caller's strings are gone by the time a
    // button is touched. The screen pointer is captured instead of `this`, since nothing else of
    // the dialog object is needed.
    button->setTouchCallback(
        [screen, target, text, image](engine::ui::Widget&, engine::ui::TouchEvent event) {
            SceneFlags& flags = screen->flags();
            switch (event) {
                case engine::ui::TouchEvent::Began:
                case engine::ui::TouchEvent::Cancelled:
                    flags.swallow = true;
                    break;
                case engine::ui::TouchEvent::Moved:
                    break;
                case engine::ui::TouchEvent::Ended: {
                    Game& game = screen->game();
                    game.sounds().playSE(sound_id::kButton);
                    game.host().showShareDialog(text, target, image);
                    game.host().trackEvent(kShareCategory, shareActionName(target), image);
                    // Cleared once the share has been handed to the host, so the mark set by Began
                    // does not swallow a later tap meant to close the dialog.
                    flags.swallow = false;
                    break;
                }
            }
        });
}

void EvolutionDialog::postShareCallBack() {
    engine::log::line("share callback");
}

}  // namespace glowup
