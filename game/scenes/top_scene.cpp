/*
 * Runs the home screen, where the heroine wanders her room, answers taps with a movement and a
 * spoken line, and yawns when left alone. On entry, onTransitionFinished gathers a HomeFacts
 * snapshot, two plain functions choose an offer and a way to begin from it, and makeOffer and
 * enter carry them out. The wandering is a chain of actions: moveAnimation walks her, then a rest
 * or a yawn leads back to moveAnimation. heroineBusy and leaving_ gate that chain; a reaction
 * holds the first until its action ends, while leaving for an outing sets both for good.
 */
#include "game/scenes/top_scene.h"

#include "engine/action/actions.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/anim/armature_cache.h"
#include "engine/app/engine.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/value.h"
#include "engine/event/notification_center.h"
#include "engine/media/label.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/widget.h"
#include "game/app/facing.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/app/levels.h"
#include "game/app/sound_ids.h"
#include "game/app/store_keys.h"
#include "game/platform/host.h"
#include "game/platform/pinwheel.h"
#include "game/scenario/label_factory.h"
#include "game/scenario/scenario_ids.h"
#include "game/scenes/home_room.h"
#include "game/scenes/speech_balloon.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace glowup {
namespace {

constexpr const char* kMoveNotification = "call_move_animation";
constexpr const char* kShowCharacterNotification = "call_show_character";
// Depth: 5400 design units below the top of the world she would vanish.
constexpr float kDepthScaleSpan = 5400;
// An idle minute makes her yawn at the end of her walk.
constexpr std::int64_t kIdleSecondsBeforeYawn = 59;
constexpr float kDepthInterval = 0.1f;
constexpr float kDepthFirstDelay = 0.4f;
constexpr float kTutorialTapsDelay = 1.0f;
constexpr float kStoryTapsDelay = 0.5f;
constexpr int kCurrentTutorialStep = -999;
// Tap reactions: costumes 1..10 have twelve, the endings (11..13) fourteen.
constexpr int kReactions = 12;
constexpr int kEndingReactions = 14;
constexpr int kFirstEndingCostume = 11;
// Video offers (ad type "5": entry 0 on coming home, 2 for the room's
// button) and the defaults of a rate given as 0.
constexpr const char* kVideoAdType = "5";
constexpr int kComingHomeEntry = 0;
constexpr int kButtonEntry = 2;
constexpr int kComingHomeRate = 30;
constexpr int kButtonRate = 50;
constexpr double kMovieDialogDelay = 0.1;
constexpr float kMovieButtonX = 240;
constexpr float kMovieButtonBelowTop = 650;
constexpr double kMovieButtonFadeIn = 0.3;
constexpr double kMovieButtonFadeOut = 0.2;

}  // namespace

// The first match wins. A clear dialog is offered even when she is ready to evolve, while an
// evolution rules out both video offers. Coming back from an outing is tested before the tutorial,
// so it gives ReturnVideoChance even with tutorialOver false.
HomeOffer chooseHomeOffer(const HomeFacts& facts) {
    if (facts.clearDialogDue) {
        return HomeOffer::ClearDialog;
    }
    if (facts.readyToEvolve) {
        return HomeOffer::None;
    }
    if (facts.backFromOuting) {
        return HomeOffer::ReturnVideoChance;
    }
    return facts.tutorialOver ? HomeOffer::VideoButtonChance : HomeOffer::None;
}

// The first match wins, with evolution ahead of every tutorial step. With tutorialActive false,
// step 9 still gives TalkAfterFirstEvolution, but step 5 falls through to the opening talk or the
// chapter's story.
HomeEntry chooseHomeEntry(const HomeFacts& facts) {
    if (facts.readyToEvolve) {
        return HomeEntry::Evolution;
    }
    if (facts.tutorialActive && facts.tutorialStep == 5) {
        return HomeEntry::TutorialSpeech;
    }
    // Steps 9 and 13 resume the tutorial even after a restart of the game,
    // when the tutorial mode itself was not saved.
    if (facts.tutorialStep == 9) {
        return HomeEntry::TalkAfterFirstEvolution;
    }
    if (facts.tutorialStep == 13) {
        return HomeEntry::TalkBeforeCloset;
    }
    if (!facts.openingTalkPlayed) {
        return HomeEntry::OpeningTalk;
    }
    return facts.chapterStoryPlayed ? HomeEntry::TapsOnly : HomeEntry::ChapterStory;
}

// The rate is a percentage, as draw % 100 runs from 0 to 99. With frequency 0 and rateWhenZero 30,
// a draw of 129 leaves 29 and wins, while 130 leaves 30 and loses. A rate of 100 or more always
// wins; the signed cast makes a negative one always lose.
bool videoOfferDrawn(int frequency, int rateWhenZero, std::uint32_t draw) {
    const int rate = frequency == 0 ? rateWhenZero : frequency;
    return static_cast<std::int64_t>(draw % 100) < rate;
}

TopScene::TopScene(Game& game)
    : Common(game), hud_(*this), evolution_(*this, &hud_.header()), itemBar_(*this, hud_, evolution_) {
    observe(kMoveNotification, [this] { moveAnimation(); });
    observe(kShowCharacterNotification, [this] { showCharacter(); });
    // Leaving for an outing ends her wandering for good on this screen.
    hud_.hooks().leaveHome = [this] {
        flags().heroineBusy = true;
        // heroineBusy alone would not last: a reaction still running clears it at its end unless
        // leaving_ is set.
        leaving_ = true;
    };
    itemBar_.wire(hud_.hooks());
    hud_.hooks().evolve = [this] { evolve(); };
    evolution_.onFlashEnd = [this] { itemBar_.setItemUseMark(false); };
}

TopScene::~TopScene() = default;

std::unique_ptr<engine::Scene> TopScene::createScene(Game& game) {
    return createSceneWith<TopScene>(game);
}

bool TopScene::init() {
    // The room is built first because showCharacter does nothing while there is no layout.
    room_.build("TopScene", hud_, itemBar_);
    showCharacter();
    schedule(
        kDepthTimer, [this](float dt) { updateZorder(dt); }, kDepthInterval, kDepthFirstDelay);
    if (!store().getBool(keys::kGetRewardCoin, false) && store().getBool(keys::kTutorialEnd, false)) {
        addSecretSpot();
    }
    game().host().trackView(fmt::format("第{:02d}章", store().getInt(keys::kCurrentStoryNo, 1)));
    return true;
}

engine::Armature* TopScene::heroine() const {
    return room_.heroine();
}

bool TopScene::isBusy() {
    return flags().heroineBusy;
}

// Lower on the screen counts as nearer, so both z and scale fall as y rises. At y 540 the z is
// kHeroineZ - 540 and the scale 1 - 540 / 5400 = 0.9. It runs when she is placed and then from the
// depth timer, since a walk keeps changing y.
void TopScene::applyDepth(engine::Node& heroine) {
    const float y = heroine.position().y;
    heroine.setZOrder(HomeRoom::kHeroineZ - static_cast<int>(y));
    const float scale = 1 - y / kDepthScaleSpan;
    setScaleKeepingFacing(heroine, scale);
}

// Also runs on kShowCharacterNotification, making a new heroine from the costume stored at that
// moment. Without a layout, or when makeHeroine gives nothing, it ends before place is reached.
void TopScene::showCharacter() {
    if (room_.layout() == nullptr) {
        return;
    }
    std::unique_ptr<engine::Armature> made =
        room_.makeHeroine(store().getInt(keys::kCurrentCostume, 0), "TopScene", keys::kCurrentCostume);
    if (!made) {
        return;
    }
    made->animation().play("stand", engine::ArmatureAnimation::kDefaultBlend, engine::MovementLoop::Once);
    room_.addTapArea(*made, [this](engine::ui::TouchEvent event) { onHeroineTouch(event); });
    // Ownership passes to the room here, so only the returned pointer may be used from now on.
    engine::Armature* heroine = room_.place(std::move(made));
    applyDepth(*heroine);
    // During the tutorial, or with an evolution due, no walk is begun here and she stays standing.
    if (store().getBool(keys::kTutorialEnd, false) && !checkLevelUp(store(), settings())) {
        moveAnimation();
    }
}

void TopScene::onHeroineTouch(engine::ui::TouchEvent event) {
    switch (event) {
        case engine::ui::TouchEvent::Began:
            pressed_ = true;
            break;
        case engine::ui::TouchEvent::Moved:
            break;
        case engine::ui::TouchEvent::Ended:
            pressed_ = false;
            onHeroineTapped();
            break;
        case engine::ui::TouchEvent::Cancelled:
            pressed_ = false;
            break;
    }
}

// One leg of her wandering: a walk to a random spot, then a yawn or a rest. It declines without a
// heroine, with a scenario stage up, during a reaction or once she is leaving. A declined call is
// not tried again, so the wandering resumes only when something calls this anew.
void TopScene::moveAnimation() {
    engine::Armature* walker = heroine();
    if (walker == nullptr || findByTag(kScenarioStageTag) != nullptr || isBusy() || leaving_) {
        return;
    }
    engine::Engine& engine = game().engine();
    engine::Random& random = engine.random();
    const std::uint32_t r1 = random.next();
    const std::uint32_t r2 = random.next();
    const std::uint32_t r3 = random.next();
    const std::uint32_t r4 = random.next();
    // Anywhere across the room, and on its floor: 200..739 up from the bottom
    // of a 1136-high screen (a shorter screen keeps the same floor).
    const float height = engine.director().windowSize().height;
    // This is how much the screen lacks of 1136. At a height of 960 it is 176, the span is 364 and
    // y runs from 376 to 739, so the upper limit stays while the lower one rises. The max keeps
    // the span at 1 or more, as a modulo by 0 is undefined.
    const int hidden = 1136 - static_cast<int>(height);
    const std::uint32_t floorSpan = static_cast<std::uint32_t>(std::max(540 - hidden, 1));
    const engine::Vec2 spot{static_cast<float>(r1 % 560 + 40),
                            static_cast<float>(hidden + 200) + static_cast<float>(r2 % floorSpan)};
    // Drawn in tenths of a second: 3.0 to 7.9 s of walking, 2.0 to 6.9 s of rest. The walking time
    // ignores the distance, so her pace varies.
    const double walkSeconds = static_cast<double>(r4 % 50 + 30) / 10;
    const double restSeconds = static_cast<double>(r3 % 50 + 20) / 10;

    walker->animation().play("walk", engine::ArmatureAnimation::kDefaultBlend, engine::MovementLoop::Loop);
    faceToward(*walker, spot.x);
    walker->runAction(engine::act::sequence(
        engine::act::moveTo(walkSeconds, spot), engine::act::call([this, walker, spot, restSeconds] {
            const std::int64_t now = game().engine().clock().nowEpochSeconds();
            // With no time stored this reads 0, so the walk ends in a yawn. The yawn stores the
            // present time as a tap would, so the next one needs at least another 60 s without a
            // tap.
            if (now - store().getInt64(keys::kHeroineTapTime, 0) > kIdleSecondsBeforeYawn) {
                store().setInt64(keys::kHeroineTapTime, now);
                store().flush();
                yawnAction();
                return;
            }
            restThenWalk(*walker, spot, restSeconds);
        })));
}

int TopScene::reactionCount(int costume) {
    return costume >= kFirstEndingCostume ? kEndingReactions : kReactions;
}

void TopScene::onHeroineTapped() {
    if (!store().getBool(keys::kTutorialEnd, false) || isBusy() || leaving_) {
        return;
    }
    // Set before the reaction starts, so that further taps return at the check above until
    // changeCharacter's delayed call clears it.
    flags().heroineBusy = true;
    const int costume = store().getInt(keys::kCurrentCostume, 0);
    const int reaction = static_cast<int>(game().engine().random().next() %
                                          static_cast<std::uint32_t>(reactionCount(costume))) +
                         1;
    changeCharacter(std::to_string(reaction));
    tapAction(reaction);
    engine::SettingsStore& s = store();
    s.setInt64(keys::kHeroineTapTime, game().engine().clock().nowEpochSeconds());
    s.setInt(keys::kHeroineTapCount, s.getInt(keys::kHeroineTapCount, 0) + 1);
    s.flush();
    // Enough taps unlock an illustration: the gallery tab says so at once.
    if (isGalleryBatch()) {
        hud_.tabBar().updateGalleryBadge();
    }
}

// Plays a movement and holds her in it for kReactionSeconds. Callers set heroineBusy beforehand;
// the delayed call here clears it, takes the balloon down and sets her walking again.
void TopScene::changeCharacter(const std::string& movement) {
    engine::Armature* walker = heroine();
    if (walker == nullptr) {
        return;
    }
    // Drops the walk or rest under way, whose next step would otherwise play its own movement over
    // the reaction.
    walker->stopAllActions();
    walker->animation().play(movement, engine::ArmatureAnimation::kDefaultBlend, engine::MovementLoop::Own);
    walker->runAction(engine::act::sequence(engine::act::delay(kReactionSeconds), engine::act::call([this] {
                                                removeBalloon();
                                                // Leaving for an outing keeps
                                                // her busy for good.
                                                if (leaving_) {
                                                    return;
                                                }
                                                flags().heroineBusy = false;
                                                moveAnimation();
                                            })),
                      kReactionActionTag);
}

// The result points into the settings and is not the caller's to free; null means she has nothing
// to say. The logged flag is shared with reactionLine, so this screen reports one fault at most,
// not one per tap.
const engine::Value* TopScene::reactionLines(int reaction) {
    const int costume = store().getInt(keys::kCurrentCostume, 0);
    const engine::Value& lines = settings()["heroine"][std::to_string(costume)][std::to_string(reaction)];
    if (lines.isMap()) {
        return &lines;
    }
    if (!reactionFaultLogged_) {
        reactionFaultLogged_ = true;
        engine::log::print(
            "settings.plist: heroine/{}/{} should be a dictionary of lines keyed 1..n; she says nothing",
            costume, reaction);
    }
    return nullptr;
}

// Empty on a fault, which showBalloon takes as nothing to show, so callers pass the result on
// unchecked.
std::string TopScene::reactionLine(int reaction, const std::string& key) {
    const engine::Value* lines = reactionLines(reaction);
    if (lines == nullptr) {
        return {};
    }
    const engine::Value& line = (*lines)[key];
    if (!line.isString()) {
        if (!reactionFaultLogged_) {
            reactionFaultLogged_ = true;
            engine::log::print("settings.plist: heroine/{}/{}/{} should be a string; she says nothing",
                               store().getInt(keys::kCurrentCostume, 0), reaction, key);
        }
        return {};
    }
    return line.asString();
}

void TopScene::tapAction(int reaction) {
    removeBalloon();
    const engine::Value* lines = reactionLines(reaction);
    const int count = lines != nullptr ? getKeyCount(*lines) : 0;
    if (count < 1) {
        return;
    }
    // The pick runs from 0 to count - 1 and the keys from 1: with three lines, a pick of 2 reads
    // key "3". This relies on the keys running from 1 to n without a gap.
    const std::uint32_t pick = game().engine().random().next() % static_cast<std::uint32_t>(count);
    showBalloon(reactionLine(reaction, std::to_string(pick + 1)));
}

// Goes the way of a tap reaction, so changeCharacter's delayed call ends the yawn too. Its line is
// kept under reaction 0, a number that taps never draw, as theirs start at 1.
void TopScene::yawnAction() {
    flags().heroineBusy = true;
    changeCharacter("yawn");
    removeBalloon();
    showBalloon(reactionLine(0, "1"));
}

void TopScene::removeBalloon() {
    if (room_.layout() != nullptr) {
        room_.layout()->removeChildByTag(kBalloonTag);
    }
}

void TopScene::showBalloon(const std::string& line) {
    removeBalloon();
    engine::Armature* speaker = heroine();
    if (line.empty() || speaker == nullptr || room_.layout() == nullptr) {
        return;
    }
    engine::Engine& engine = game().engine();
    speech_balloon::show(*speaker, createWithFont(line, story_text::kStoryFont, speech_balloon::kTextSize),
                         engine.spriteFrames(),
                         speech_balloon::areaBelow(engine.director().visibleSize(), hud_.header().root()));
}

void TopScene::offerMovieDialogSoon() {
    scheduleOnce(
        kMovieDialogTimer, [this](float) { createMovieDialog(); }, static_cast<float>(kMovieDialogDelay));
}

void TopScene::showMovieButton() {
    if (room_.layout() == nullptr || room_.layout()->childByTag(kMovieButtonTag) != nullptr) {
        return;
    }
    const engine::Size window = game().engine().director().windowSize();
    auto button = std::make_unique<engine::ui::Button>(game().engine().spriteFrames(), "koukoku.png",
                                                       "koukoku.png", "koukoku.png");
    button->setOpacity(0);
    button->setAnchor({0.5f, 0});
    // The anchor is at the bottom centre, so y is the button's foot: 1136 - 650 = 486 on a
    // 1136-high screen. Its z follows the formula of applyDepth, so the heroine's z is the higher
    // one while her y is below 486.
    const float y = window.height - kMovieButtonBelowTop;
    button->setPosition(kMovieButtonX, y);
    button->setTouchCallback([this](engine::ui::Widget& sender, engine::ui::TouchEvent event) {
        if (event != engine::ui::TouchEvent::Began || !sender.isEnabled()) {
            return;
        }
        // One offer per button: it goes away whatever the answer.
        sender.setEnabled(false);
        game().sounds().playSE(sound_id::kTap);
        // Asked again at the touch, since readiness was last checked before the button was shown.
        // The button fades out either way.
        if (isRewardedVideoReady()) {
            offerMovieDialogSoon();
        }
        sender.runAction(
            engine::act::sequence(engine::act::fadeOut(kMovieButtonFadeOut), engine::act::removeSelf()));
    });
    engine::ui::Button* shown = room_.layout()->addChild(
        std::move(button), HomeRoom::kHeroineZ - static_cast<int>(y), kMovieButtonTag);
    shown->setName(kMovieButtonName);
    shown->runAction(engine::act::fadeIn(kMovieButtonFadeIn));
}

// After the rest she walks on only if she is not busy and still stands exactly where the walk
// ended; otherwise the chain stops here.
void TopScene::restThenWalk(engine::Armature& walker, engine::Vec2 spot, double restSeconds) {
    walker.animation().play("stand", engine::ArmatureAnimation::kDefaultBlend, engine::MovementLoop::Loop);
    engine::Armature* held = &walker;
    walker.runAction(
        engine::act::sequence(engine::act::delay(restSeconds), engine::act::call([this, held, spot] {
                                  if (!isBusy() && held->position() == spot) {
                                      moveAnimation();
                                  }
                              })));
}

void TopScene::updateZorder(float) {
    if (engine::Armature* walker = heroine()) {
        applyDepth(*walker);
    }
}

// Puts an unseen button near the top right. On a 1136-high screen its centre is at (570, 981), so
// it covers x 510 to 630 and y 926 to 1036.
void TopScene::addSecretSpot() {
    const engine::Size window = game().engine().director().windowSize();
    auto spot = std::make_unique<engine::ui::Button>(game().engine().spriteFrames(), "panels/white.png");
    spot->setOpacity(0);
    spot->setContentSize({120, 110});
    spot->setAnchor({0.5f, 0.5f});
    spot->setPosition(570, window.height - 155);
    spot->setTouchCallback([this](engine::ui::Widget&, engine::ui::TouchEvent event) {
        // The coin flag is read at each touch because the spot stays in place after the reward is
        // taken.
        if (event != engine::ui::TouchEvent::Began || store().getBool(keys::kGetRewardCoin, false)) {
            return;
        }
        game().sounds().playSE(sound_id::kTap);
        // The taps have no time limit between them, and the count starts over when the dialog
        // opens.
        if (++secretTaps_ >= kSecretTaps) {
            secretTaps_ = 0;
            createRewardDialog();
        }
    });
    addChild(std::move(spot), kSecretSpotZ, kSecretSpotTag);
}

// Keys never written read as a player at the start: chapter 1, tutorial not over, opening talk and
// story not played, no clear dialog due.
HomeFacts TopScene::facts() {
    const GameManager& manager = game().manager();
    engine::SettingsStore& s = store();
    HomeFacts out;
    out.readyToEvolve = checkLevelUp(s, settings());
    out.tutorialOver = s.getBool(keys::kTutorialEnd, false);
    out.tutorialActive = manager.isTutorialActive;
    out.tutorialStep = manager.tutorialStep;
    out.openingTalkPlayed = s.getBool(keys::kShowOpeningTalk, false);
    out.chapterStoryPlayed = s.getBool(keys::showStory(s.getInt(keys::kCurrentStoryNo, 1)), false);
    out.clearDialogDue = s.getBool(keys::kShowClearDialog, false);
    out.backFromOuting = manager.previousSceneId == scene_id::kOuting;
    return out;
}

void TopScene::onTransitionFinished() {
    // Taken once, before makeOffer resets previousSceneId, so that both choices rest on the same
    // state.
    const HomeFacts known = facts();
    makeOffer(chooseHomeOffer(known));
    enter(chooseHomeEntry(known));
    // After the entry's own messages: a save that starts failing during play
    // is told here.
    watchStoreNotices();
}

void TopScene::evolve() {
    evolution_.initEvolution();
    evolution_.callEvolutionDialog();
}

void TopScene::makeOffer(HomeOffer offer) {
    switch (offer) {
        case HomeOffer::None:
            break;
        case HomeOffer::ClearDialog:
            createClearDialog();
            break;
        case HomeOffer::ReturnVideoChance: {
            // Coming home is offered a video once per outing.
            game().manager().previousSceneId = 0;
            // The outing was forgotten before this draw, so a lost draw or a video that is not
            // ready uses up the chance too.
            const std::uint32_t draw = game().engine().random().next();
            if (videoOfferDrawn(Pinwheel::getFrequency(kVideoAdType, kComingHomeEntry), kComingHomeRate,
                                draw) &&
                isRewardedVideoReady()) {
                offerMovieDialogSoon();
            }
            break;
        }
        case HomeOffer::VideoButtonChance: {
            const std::uint32_t draw = game().engine().random().next();
            if (videoOfferDrawn(Pinwheel::getFrequency(kVideoAdType, kButtonEntry), kButtonRate, draw) &&
                isRewardedVideoReady()) {
                showMovieButton();
            }
            break;
        }
    }
}

// Only TutorialSpeech and TapsOnly call addTouchEvent here, with delays of 1.0 s and 0.5 s; the
// other entries begin an evolution or a scenario instead.
void TopScene::enter(HomeEntry entry) {
    switch (entry) {
        case HomeEntry::Evolution:
            evolve();
            break;
        case HomeEntry::TutorialSpeech:
            addTouchEvent(kTutorialTapsDelay);
            createTutorialDialog(kCurrentTutorialStep);
            break;
        case HomeEntry::TalkAfterFirstEvolution:
            startScenario(scenario_id::kTalkAfterFirstEvolution);
            break;
        case HomeEntry::TalkBeforeCloset:
            startScenario(scenario_id::kTalkBeforeCloset);
            break;
        case HomeEntry::OpeningTalk:
            startScenario(scenario_id::kOpeningTalk);
            break;
        case HomeEntry::TapsOnly:
            addTouchEvent(kStoryTapsDelay);
            break;
        case HomeEntry::ChapterStory:
            startStoryScenario(store().getInt(keys::kCurrentStoryNo, 1));
            break;
    }
}

}  // namespace glowup
