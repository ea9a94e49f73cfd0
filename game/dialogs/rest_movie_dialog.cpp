/*
 * Offers a video under a running countdown, starts it, and pays coins afterwards. create() shows
 * the window and schedules countDown(), which puts up one digit per run and at zero makes the same
 * choice as "Yes": startVideo() if a video is ready, otherwise unavailable(). dialog_ marks the
 * offer as open, and the presses and the countdown do nothing more once it is empty.
 * callMovieDialog() brings back the music that startVideo() stopped, then pays through
 * payReward().
 */
#include "game/dialogs/rest_movie_dialog.h"

#include "engine/action/actions.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/anim/armature_cache.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "game/app/game.h"
#include "game/app/sound_ids.h"
#include "game/app/store_keys.h"
#include "game/dialogs/data_format.h"
#include "game/dialogs/dialog_frame.h"
#include "game/platform/host.h"
#include "game/platform/pinwheel.h"
#include "game/platform/video_router.h"
#include "game/scenes/common.h"

#include <fmt/format.h>

namespace glowup {
namespace {

constexpr const char* kEventCategory = "Show";
constexpr const char* kEventAction = "動画広告";
constexpr const char* kEventNoHearts = "ライフない時";
constexpr const char* kEventComingHome = "おでかけ戻り";

}  // namespace

// The number is padded to two places: 3 gives "count_03.png" and 10 gives "count_10.png".
std::string MovieDialog::digitFrame(int digit) {
    return fmt::format("count_{:02d}.png", digit);
}

engine::ui::Widget* MovieDialog::dialog() const {
    return static_cast<engine::ui::Widget*>(dialog_.get());
}

bool MovieDialog::isVideoReady() {
    return ads::AdManager::canShowVideo(screen_.game().host());
}

int MovieDialog::heartVideoFrequency() {
    return Pinwheel::getFrequency(kVideoAdType, kNoHeartsEntry);
}

engine::ui::Widget* MovieDialog::create() {
    if (engine::Node* older = dialog()) {
        engine::log::line("movie dialog: a new offer replaces the one on show");
        older->removeFromParent();
    }
    DialogFrame& frame = screen_.dialogFrame();
    std::unique_ptr<engine::ui::Widget> root = frame.loadLayout(kLayout);
    engine::Node& window = frame.window(*root);
    engine::ArmatureCache& cache = screen_.game().engine().armatures();
    cache.addFile(kSparkleFile);
    if (std::unique_ptr<engine::Armature> sparkles = cache.create(kSparkleArmature)) {
        sparkles->animation().playByIndex(0);
        sparkles->setAnchor({0.5f, 0.5f});
        sparkles->setPosition(window.contentSize().width / 2, window.contentSize().height / 2);
        window.addChild(std::move(sparkles), kSparkleZ, kSparkleTag);
    }

    // Reset for each offer, since the object keeps the value where the previous countdown stopped.
    countdown_ = kCountdownStart;
    screen_.schedule(
        kCountdownTimer, [this](float dt) { countDown(dt); }, kCountdownSeconds, kCountdownSeconds,
        kCountdownRuns);

    DialogFrame::onEnded(frame.button(window, "btnYes"), [this] { pressYes(); });
    DialogFrame::onEnded(frame.button(window, "btnNo"), [this] { pressNo(); });

    screen_.positionFillDefference(*root);
    engine::ui::Widget* added =
        screen_.addChild(std::move(root), dialog_layer::kLargeZ, dialog_layer::kLargeTag);
    dialog_.reset(added);
    screen_.showDialog(*added, kPopSeconds);
    return added;
}

void MovieDialog::pressYes() {
    if (dialog() == nullptr) {
        return;
    }
    Sounds& sounds = screen_.game().sounds();
    // Asked at the moment of the press, not when the offer opened, because a video can become
    // ready or run out in between.
    if (isVideoReady()) {
        sounds.playSE(sound_id::kButton);
        startVideo();
    } else {
        sounds.playSE(sound_id::kBlip);
        unavailable();
    }
}

void MovieDialog::pressNo() {
    engine::Node* open = dialog();
    if (open == nullptr) {
        return;
    }
    screen_.game().sounds().playSE(sound_id::kClose);
    // Lowered on refusal, so that a reward paid later is not recorded as coming from this offer.
    screen_.flags().videoOffer = false;
    // Forgotten now so a second press or a countdown run during the fade-out
    // finds no offer; the countdown stops at its next run.
    dialog_.reset();
    screen_.hideDialog(*open);
}

void MovieDialog::startVideo() {
    engine::Node* open = dialog();
    if (open == nullptr) {
        return;
    }
    // Kept for callMovieDialog(), which plays this track again after the video; a store without
    // the key gives 0.
    savedMusicId_ = screen_.store().getInt(keys::kPlayBgmId, 0);
    screen_.game().sounds().stopBgm();
    // Emptied before the fade-out begins. Otherwise a countdown run or a second press during the
    // fade could start another video. videoOffer stays up here, unlike in pressNo(), because
    // payReward() still has to read it.
    dialog_.reset();
    screen_.hideDialog(*open);
    Game* game = &screen_.game();
    screen_.runAction(engine::act::sequence(engine::act::delay(kVideoDelaySeconds), engine::act::call([game] {
                                                ads::AdManager::showVideo(game->host());
                                            })));
}

void MovieDialog::unavailable() {
    SceneFlags& flags = screen_.flags();
    flags.videoOffer = false;
    // While the notice is up, a further press or the end of the countdown adds no second message.
    // ModalDialog::closeOnTap() lowers the flag when the player taps the notice away. The offer
    // itself stays open, as dialog_ is not touched.
    if (flags.videoNotice) {
        return;
    }
    flags.videoNotice = true;
    screen_.createModalDialog(screen_.dialogText("movie_not"));
}

void MovieDialog::showDigit(int digit) {
    engine::Node* open = dialog();
    if (open == nullptr) {
        return;
    }
    engine::Node& window = screen_.dialogFrame().window(*open);
    // A digit's tag and z-order are both 10 minus the digit, so the one before it has the tag 10 -
    // (digit + 1). When 2 replaces 3, the child with tag 7 goes and the new sprite gets 8. The
    // first digit has nothing to remove.
    if (digit < kCountdownStart) {
        window.removeChildByTag(10 - (digit + 1));
    }
    auto sprite = std::make_unique<engine::Sprite>(
        screen_.game().engine().spriteFrames().frameOrImage(digitFrame(digit)));
    sprite->setAnchor({0.5f, 0.5f});
    sprite->setPosition(window.contentSize().width / 2, window.contentSize().height / 2);
    window.addChild(std::move(sprite), 10 - digit, 10 - digit);
}

void MovieDialog::countDown(float) {
    // The timer ends itself here: pressNo() and startVideo() only empty dialog_ and leave the
    // unscheduling to the next run. The tag check also ends it when no large dialog is left on the
    // screen.
    if (dialog() == nullptr || screen_.childByTag(dialog_layer::kLargeTag) == nullptr) {
        screen_.unschedule(kCountdownTimer);
        return;
    }
    // The digit is shown before the count drops, so zero is never drawn. A count that began at 3
    // would show 3, 2 and 1 in three runs, and the fourth would go on to the video.
    if (countdown_ > 0) {
        showDigit(countdown_);
        --countdown_;
        return;
    }
    if (isVideoReady()) {
        startVideo();
    } else {
        screen_.game().sounds().playSE(sound_id::kBlip);
        unavailable();
    }
}

std::string MovieDialog::rewardText() const {
    const std::string format = screen_.dialogText("movie_text_res");
    std::optional<std::string> text =
        data_format::format("settings.plist: key \"dialog\" / \"movie_text_res\"", format,
                            {data_format::Arg::number(kRewardCoins)});
    // A broken text must not hide the reward: the coins still show.
    return text ? *text : fmt::format("+{}", kRewardCoins);
}

// The music returns at once, while the reward waits for the delay.
void MovieDialog::callMovieDialog() {
    screen_.game().sounds().playBgm(savedMusicId_, true);
    screen_.runAction(engine::act::sequence(engine::act::delay(kRewardDelaySeconds),
                                            engine::act::call([this] { payReward(); })));
}

void MovieDialog::payReward() {
    Game& game = screen_.game();
    screen_.createModalDialog(rewardText());
    game.counters().addItemCount(CounterStore::kCoins, kRewardCoins);
    engine::SettingsStore& store = screen_.store();
    store.setInt(keys::kMovieShowCount, store.getInt(keys::kMovieShowCount, 0) + 1);
    store.flush();
    SceneFlags& flags = screen_.flags();
    // Still up when the video came from the offer for a player without hearts, as startVideo()
    // leaves it alone. It is cleared here so that the next reward is not counted under the same
    // label; with the flag down, the reward is tracked as one for coming home.
    if (flags.videoOffer) {
        flags.videoOffer = false;
        game.host().trackEvent(kEventCategory, kEventAction, kEventNoHearts);
        store.setBool(keys::kNotLifeShowMovie, true);
        store.flush();
    } else {
        game.host().trackEvent(kEventCategory, kEventAction, kEventComingHome);
    }
    engine::log::print("movie reward: {} coins (videos watched: {})", kRewardCoins,
                       store.getInt(keys::kMovieShowCount, 0));
}

}  // namespace glowup
