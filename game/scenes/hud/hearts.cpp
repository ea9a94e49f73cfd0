/*
 * Keeps the heart count and its countdown in the settings store and draws them in two places: a
 * small frame on the tab bar and a larger one at the heroine. A one-second timer turns elapsed
 * seconds into hearts and refreshes the tab bar's frame when there is one. Spending is a chain of
 * actions in which the end of one step starts the next: a pause, the heart popping, the store
 * write, the iris, then the outing scene. A refill writes the full count straight away while its
 * animation plays out on its own.
 */
#include "game/scenes/hud/hearts.h"

#include "engine/action/actions.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/media/label.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/store/settings_store.h"
#include "engine/ui/panel.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/app/hearts.h"
#include "game/app/sound_ids.h"
#include "game/app/store_keys.h"
#include "game/scenario/label_factory.h"
#include "game/scenes/common.h"
#include "game/scenes/hud/hearts_countdown_text.h"
#include "game/scenes/hud/hud_hooks.h"
#include "game/scenes/scene_router.h"

#include <algorithm>

namespace glowup {
namespace {

// The countdown is stored in whole seconds and drops by one per tick, so this period has to stay
// at one second for the shown time to be true.
constexpr float kTickSeconds = 1.0f;
constexpr float kFirstTickSeconds = 0.5f;
// Leaves the fifth heart visible for a moment before the frame disappears.
constexpr double kHideWhenFullSeconds = 1.0;

// The tab bar's frame: its hearts are drawn a little smaller to fit it.
constexpr const char* kTabFrame = "life_waku2.png";
constexpr float kTabFrameX = 245;
constexpr float kTabHeartScale = 0.82832f;
// Heart i sits at 28 + 33 * i inside the frame, so the five centres are at x = 28, 61, 94, 127 and
// 160.
constexpr float kTabHeartStep = 33;
constexpr float kTabHeartX = 28;
constexpr float kTabHeartY = 53;
constexpr int kLabelSize = 17;
constexpr engine::Vec2 kLabelAt{9, 75};

// The frame over the heroine: five slots, full hearts on top of them.
constexpr const char* kHeroineFrame = "life_waku.png";
constexpr const char* kHeart = "life.png";
constexpr const char* kEmptySlot = "life_.png";
// Slot i sits at 35 + 39 * i, which gives x = 35, 74, 113, 152 and 191. Hearts use the same
// points, so each covers its slot exactly.
constexpr float kSlotStep = 39;
constexpr float kSlotX = 35;
constexpr float kSlotY = 60;
// Spending: the frame sits this far below the top of her head.
constexpr float kSpendFrameBelowHead = 55;
constexpr double kSpendDelay = 0.8;
constexpr double kSpendFade = 0.5;
constexpr double kSpendGrow = 0.5;
constexpr float kSpendScale = 1.8f;
constexpr double kSpendHold = 0.2;
// Refilling: the frame sits this far above her feet.
constexpr float kCureFrameAboveFeet = 260;
constexpr double kCureStagger = 0.1;
constexpr double kCureGrow = 0.3;
constexpr double kCureHold = 0.2;
constexpr double kCureLinger = 1.0;

// The iris: a black picture with a hole, far below the screen and huge, that
// comes up to the middle, shrinks onto the room and bounces once.
constexpr const char* kIrisPicture = "black_out.png";
constexpr float kIrisStartBelow = 2600;
constexpr float kIrisStartScale = 25;
// The iris runs a scaling and a moving sequence side by side, both built from these four times
// (0.2 + 0.5 + 0.2 + 0.1 = 1.0 s). Changing a time for only one of them would pull the bounce
// apart.
constexpr double kIrisWait = 0.2;
constexpr double kIrisClose = 0.5;
constexpr double kIrisBounceOut = 0.2;
constexpr double kIrisBounceBack = 0.1;
constexpr float kIrisBounceScale = 1.4f;
constexpr float kIrisBounceDrop = 40;
constexpr double kOutingFadeSeconds = 0.4;

}  // namespace

Hearts::Hearts(Common& screen) : screen_(screen) {}

// The hooks capture this object by pointer, so they must not be called once it is gone.
void Hearts::wire(HudHooks& hooks) {
    hooks.lifeState = [this] { lifeState(); };
    hooks.lifeAnimation = [this] { lifeAnimation(); };
}

int Hearts::getLifeSecond() {
    return kHeartIntervalSeconds;
}

// A store without a count means full hearts, and a stored 7 reads as 5. There is no lower limit
// here, so callers that use the count as an index guard against negative values themselves.
int Hearts::heartsNow() const {
    return std::min(screen_.store().getInt(keys::kLifeCount, kMaximum), kMaximum);
}

engine::Node* Hearts::tabBar() const {
    return screen_.childByTag(Common::kTabBarTag);
}

engine::Node* Hearts::frame() const {
    engine::Node* bar = tabBar();
    return bar != nullptr ? bar->childByTag(kFrameTag) : nullptr;
}

// The frame and its label have the same tag but different parents, so the search goes through the
// frame. The hearts beside the label use tags 1 to 5 and can't be mistaken for it.
engine::Label* Hearts::countdownLabel() const {
    engine::Node* shown = frame();
    return shown != nullptr ? dynamic_cast<engine::Label*>(shown->childByTag(kLabelTag)) : nullptr;
}

// ---- the countdown ------------------------------------------------------------

void Hearts::startLifeCountDown() {
    engine::SettingsStore& store = screen_.store();
    // With all hearts there, no timer is started at all, and the stored countdown is left alone.
    if (store.getInt(keys::kLifeCount, kMaximum) > kMaximum - 1) {
        return;
    }
    if (store.getInt(keys::kLifeCountdownSec, 0) < 0) {
        // A countdown below zero can only come from a broken store; starting
        // over from zero gives the heart on the next screen's first tick.
        store.setInt(keys::kLifeCountdownSec, 0);
        store.flush();
        return;
    }
    screen_.schedule(
        kCountDownTimer, [this](float dt) { lifeCountDown(dt); }, kTickSeconds, kFirstTickSeconds);
}

void Hearts::stopLifeCountDown() {
    screen_.unschedule(kCountDownTimer);
}

bool Hearts::isCountingDown() const {
    return screen_.isScheduled(kCountDownTimer);
}

void Hearts::lifeCountDown(float) {
    engine::SettingsStore& store = screen_.store();
    const int interval = getLifeSecond();
    int countdown = store.getInt(keys::kLifeCountdownSec, 0);
    const int hearts = heartsNow();

    if (store.getBool(keys::kWillEnterForeground, false)) {
        // Back from the background: the hearts credited meanwhile are drawn
        // afresh (the label comes back with the text below).
        store.setBool(keys::kWillEnterForeground, false);
        store.flush();
        // Removing all children also drops the label, which showTimeToFull builds again when it
        // finds none. If a heart falls due in this same tick, it is added after this redraw at the
        // next free index, so none is drawn twice.
        if (engine::Node* shown = frame()) {
            shown->removeAllChildren();
            drawTabBarHearts(*shown, hearts);
        }
    }

    if (hearts >= kMaximum) {
        // Everything came back while the game was away: nothing is left to
        // count, and a count below "no hearts missing" would only show a
        // negative time.
        store.setInt(keys::kLifeCountdownSec, interval);
        store.flush();
        stopLifeCountDown();
        if (engine::Node* shown = frame()) {
            shown->setVisible(false);
        }
        return;
    }

    // The heart comes on the tick that finds 0 stored. With 3 hearts the tick before showed 60 * 1
    // + 0 = 60 s; this one leaves the text alone, and the next shows 60 * 0 + 59 = 59 s, so the
    // time runs on without a jump.
    if (countdown < 1) {
        int now = hearts + 1;
        // A full count was handled above, so this is the case of exactly four hearts: the fifth
        // completes the set and the timer ends itself.
        if (hearts >= kMaximum - 1) {
            now = kMaximum;
            stopLifeCountDown();
            engine::log::line("全回復");
        }
        // The new count and a fresh interval are stored together. If the countdown stayed at 0,
        // the next tick would give another heart at once.
        store.setInt(keys::kLifeCount, now);
        store.setInt(keys::kLifeCountdownSec, interval);
        store.setBool(keys::kNotLifeShowMovie, false);
        store.flush();
        if (tabBar() != nullptr) {
            if (engine::Node* shown = frame()) {
                // The old count is the index of the first free place: going from 3 to 4 hearts
                // draws index 3, at x = 127 with tag 4.
                addTabBarHeart(*shown, hearts);
                if (now == kMaximum) {
                    shown->runAction(
                        engine::act::sequence(engine::act::delay(kHideWhenFullSeconds), engine::act::hide()));
                }
            }
        }
        return;
    }

    // A stored value above the interval is cut down to it, so one heart never takes longer than a
    // full interval from here.
    countdown = std::min(countdown, interval);
    store.setInt(keys::kLifeCountdownSec, countdown - 1);
    store.flush();
    if (tabBar() != nullptr) {
        // Whole intervals for the hearts after the next one, plus what is left for the next. With
        // 3 hearts, a 60 s interval and a stored 30, that is 60 * 1 + 29 = 89 s.
        showTimeToFull(interval * (kMaximum - 1 - hearts) + countdown - 1);
    }
}

// Splits the seconds (89 gives 1 and 29) and tries the format from the settings. A missing or
// rejected format ends in the plain form, where 65 s reads "1:05", so there is text to show either
// way.
std::string Hearts::timeToFullText(int seconds) {
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    const engine::Value& format = screen_.settings()[kStateKey];
    std::string problem;
    if (!format.isString()) {
        problem = "it is missing or not a string";
    } else if (std::optional<std::string> text =
                   hearts_text::formatMinutesSeconds(format.asString(), minutes, rest, problem)) {
        return *text;
    }
    if (!stateFaultLogged_) {
        stateFaultLogged_ = true;
        engine::log::print(
            "settings.plist: {} should be a format taking minutes and seconds (like \"%d:%02d\"): {}; "
            "the hearts show plain minutes:seconds",
            kStateKey, problem);
    }
    return hearts_text::plainMinutesSeconds(minutes, rest);
}

void Hearts::showTimeToFull(int seconds) {
    engine::Node* shown = frame();
    if (shown == nullptr) {
        return;
    }
    const std::string text = timeToFullText(seconds);
    // The label is made on the first tick that needs it and only gets new text afterwards, so
    // lifeState can build the frame without one.
    if (engine::Label* label = countdownLabel()) {
        label->setText(text);
        return;
    }
    std::unique_ptr<engine::Label> label = screen_.createWithFont(text, story_text::kStoryFont, kLabelSize);
    label->setAnchor({0, 0});
    label->setPosition(kLabelAt);
    shown->addChild(std::move(label), kHeartZ, kLabelTag);
}

// ---- the tab bar's frame --------------------------------------------------------

void Hearts::addTabBarHeart(engine::Node& shown, int index) const {
    auto heart =
        std::make_unique<engine::Sprite>(screen_.game().engine().spriteFrames().frameOrImage(kHeart));
    heart->setScale(kTabHeartScale);
    heart->setAnchor({0.5f, 0.5f});
    heart->setPosition(kTabHeartStep * static_cast<float>(index) + kTabHeartX, kTabHeartY);
    shown.addChild(std::move(heart), kHeartZ, index + 1);
}

void Hearts::drawTabBarHearts(engine::Node& shown, int count) const {
    for (int i = 0; i < count; ++i) {
        addTabBarHeart(shown, i);
    }
}

void Hearts::lifeState() {
    engine::Node* bar = tabBar();
    if (bar == nullptr) {
        engine::log::print("{}: the hearts need the tab bar on the screen", screen_.kind());
        return;
    }
    // A second frame with the same tag would leave childByTag with two candidates, so a repeated
    // call stops here.
    if (bar->childByTag(kFrameTag) != nullptr) {
        engine::log::print("{}: the tab bar's hearts are drawn already", screen_.kind());
        return;
    }
    const int hearts = heartsNow();
    auto made =
        std::make_unique<engine::Sprite>(screen_.game().engine().spriteFrames().frameOrImage(kTabFrame));
    // Anchored at its bottom edge and placed at the bar's height, the frame stands on top of the
    // tab bar.
    made->setAnchor({0.5f, 0});
    made->setPosition(kTabFrameX, bar->contentSize().height);
    drawTabBarHearts(*made, hearts);
    // Only the home screen shows the hearts, and only while some are missing.
    made->setVisible(hearts <= kMaximum - 1 && screen_.game().manager().sceneId == scene_id::kHome);
    bar->addChild(std::move(made), kFrameZ, kFrameTag);
}

// ---- spending a heart ----------------------------------------------------------------

std::unique_ptr<engine::Node> Hearts::makeHeroineFrame(int full) const {
    engine::SpriteFrameCache& frames = screen_.game().engine().spriteFrames();
    auto made = std::make_unique<engine::Sprite>(frames.frameOrImage(kHeroineFrame));
    made->setAnchor({0.5f, 0});
    for (int i = 0; i < kMaximum; ++i) {
        const engine::Vec2 at{kSlotStep * static_cast<float>(i) + kSlotX, kSlotY};
        auto slot = std::make_unique<engine::Sprite>(frames.frameOrImage(kEmptySlot));
        slot->setAnchor({0.5f, 0.5f});
        slot->setPosition(at);
        made->addChild(std::move(slot), kSlotZ);
        if (i < full) {
            auto heart = std::make_unique<engine::Sprite>(frames.frameOrImage(kHeart));
            heart->setAnchor({0.5f, 0.5f});
            heart->setPosition(at);
            made->addChild(std::move(heart), kHeartZ, i + 1);
        }
    }
    return made;
}

void Hearts::lifeAnimation() {
    Game& game = screen_.game();
    const bool replay = game.manager().replayEvolved != 0;
    // A replay shows five hearts whatever the store holds.
    const int shown = replay ? kMaximum : heartsNow();

    std::unique_ptr<engine::Node> made = makeHeroineFrame(shown);
    made->setName(kSpendFrameName);
    engine::Node* layer = &screen_;
    if (engine::Armature* heroine = screen_.storyHeroine()) {
        heroine->animation().play("outing", engine::ArmatureAnimation::kDefaultBlend,
                                  engine::MovementLoop::Loop);
        const engine::Vec2 at = heroine->position();
        // The heroine's position is in her parent's space, and the frame is added to that same
        // parent, so no conversion is needed.
        made->setPosition(at.x, at.y + heroine->contentSize().height - kSpendFrameBelowHead);
        if (heroine->parent() != nullptr) {
            layer = heroine->parent();
        }
    } else {
        const engine::Size window = game.engine().director().windowSize();
        engine::log::print("{}: no heroine to leave; the hearts show in the middle", screen_.kind());
        made->setPosition(window.width / 2, window.height / 2);
    }
    engine::Node* spendFrame = layer->addChild(std::move(made), kHeroineFrameZ);

    // The last full heart is the one that goes; a replay shows five and
    // spends none.
    spendFrame->runAction(engine::act::sequence(
        engine::act::delay(kSpendDelay), engine::act::call([this, spendFrame, replay, shown] {
            screen_.game().sounds().playSE(sound_id::kHeart);
            const auto leave = [this, replay, shown] {
                // The store changes only after the heart has popped, and a count of 0 is not taken
                // below zero.
                if (!replay && shown > 0) {
                    screen_.store().setInt(keys::kLifeCount, shown - 1);
                    screen_.store().flush();
                }
                outingAnimation();
            };
            // Tags count from 1, so the tag equal to the count is the last full heart: with 3
            // hearts, tag 3 at x = 113.
            engine::Node* heart = spendFrame->childByTag(shown);
            if (heart == nullptr) {
                // No heart to spend (the tab bar lets no outing start
                // without one): straight on to the iris.
                leave();
                return;
            }
            // Fading and growing run together for 0.5 s, and the 0.2 s hold delays `leave` to 0.7
            // s after the sound, or 1.5 s after the frame appeared.
            heart->runAction(engine::act::spawn(
                engine::act::fadeOut(kSpendFade),
                engine::act::sequence(engine::act::scaleTo(kSpendGrow, kSpendScale),
                                      engine::act::delay(kSpendHold), engine::act::call(leave))));
        })));
}

void Hearts::outingAnimation() {
    Game& game = screen_.game();
    const engine::Size window = game.engine().director().windowSize();
    // The panel only takes the touches: its black is fully transparent and
    // the iris picture brings the dark.
    auto iris = std::make_unique<engine::ui::Panel>(window);
    iris->setBackground(engine::ui::Panel::Background{engine::Color3::black(), 0});
    iris->setTouchEnabled(true);
    iris->setSwallowTouches(true);
    iris->setAnchor({0, 1});
    iris->setPosition(0, window.height);

    auto picture = std::make_unique<engine::Sprite>(game.engine().spriteFrames().frameOrImage(kIrisPicture));
    picture->setAnchor({0.5f, 0.5f});
    picture->setPosition(window.width / 2, window.height / 2 - kIrisStartBelow);
    picture->setScale(kIrisStartScale);
    engine::Sprite* shown = iris->addChild(std::move(picture));
    screen_.addChild(std::move(iris), kIrisZ, kIrisName);

    Game* services = &game;
    // The picture rises 2600 to the middle while shrinking from 25 to 1, then grows to 1.4 and
    // drops 40, and returns by the same amounts. It therefore ends centred at scale 1 just as the
    // outing opens.
    shown->runAction(engine::act::spawn(
        engine::act::sequence(engine::act::delay(kIrisWait), engine::act::scaleTo(kIrisClose, 1.0f),
                              engine::act::scaleTo(kIrisBounceOut, kIrisBounceScale),
                              engine::act::scaleTo(kIrisBounceBack, 1.0f), engine::act::call([services] {
                                  scene_router::open(*services, scene_id::kOuting,
                                                     engine::Transition::fade(kOutingFadeSeconds));
                              })),
        engine::act::sequence(engine::act::delay(kIrisWait),
                              engine::act::moveBy(kIrisClose, {0, kIrisStartBelow}),
                              engine::act::moveBy(kIrisBounceOut, {0, -kIrisBounceDrop}),
                              engine::act::moveBy(kIrisBounceBack, {0, kIrisBounceDrop}))));
}

// ---- the full refill ------------------------------------------------------------------

void Hearts::lifeCureAnimation() {
    engine::SettingsStore& store = screen_.store();
    // Read before the store is filled below, because it decides which hearts have to appear.
    const int before = heartsNow();

    std::unique_ptr<engine::Node> made = makeHeroineFrame(kMaximum);
    made->setName(kCureFrameName);
    if (engine::Armature* heroine = screen_.storyHeroine()) {
        // The frame goes on the screen itself, above the room's layers.
        engine::Vec2 feet = heroine->position();
        if (engine::Node* layer = heroine->parent()) {
            // This frame hangs on the screen instead of the heroine's layer, so her position goes
            // through world space into the screen's own.
            feet = screen_.toNodeSpace(layer->toWorldSpace(feet));
        }
        made->setPosition(feet.x, feet.y + kCureFrameAboveFeet);
    } else {
        const engine::Size window = screen_.game().engine().director().windowSize();
        made->setPosition(window.width / 2, window.height / 2);
    }
    engine::Node* cureFrame = screen_.addChild(std::move(made), kHeroineFrameZ);

    // Hearts already owned stay visible from the start. The limit at 0 keeps j + 1 within the tags
    // 1 to 5, so childByTag finds a heart each time.
    for (int j = std::max(before, 0); j < kMaximum; ++j) {
        engine::Node* heart = cureFrame->childByTag(j + 1);
        heart->setOpacity(0);
        // The delay depends on the heart's place, not on how many are missing: with 3 hearts
        // before, the fourth starts at 0.3 s and the fifth at 0.4 s. Each jumps to 1.8 while still
        // invisible, then shrinks to 1 as it fades in.
        heart->runAction(engine::act::sequence(
            engine::act::delay(kCureStagger * j),
            engine::act::call([heart] { heart->setScale(kSpendScale); }),
            engine::act::spawn(engine::act::fadeIn(kCureGrow),
                               engine::act::sequence(engine::act::scaleTo(kCureGrow, 1.0f),
                                                     engine::act::delay(kCureHold)))));
    }
    // The fifth heart is done 0.9 s in; the frame stays a second more.
    const double fifthDone = kCureStagger * (kMaximum - 1) + kCureGrow + kCureHold;
    // The removal time, 0.9 + 1.0 = 1.9 s, is the same for any starting count, since the fifth
    // heart's timing doesn't change.
    cureFrame->runAction(
        engine::act::sequence(engine::act::delay(fifthDone + kCureLinger), engine::act::removeSelf()));

    // Stored without waiting for the animation, so the refill counts even if the screen closes
    // before the hearts have filled.
    store.setBool(keys::kNotLifeShowMovie, false);
    store.setInt(keys::kLifeCount, kMaximum);
    store.flush();
}

}  // namespace glowup
