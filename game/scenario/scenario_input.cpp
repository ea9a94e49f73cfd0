/*
 * Decides what a tap means on a story or home screen and switches tap listening on and off. add
 * waits and then lets install register one listener, whose handlers pass touches to the screen;
 * tapEnded sorts a finished tap by the screen's flags, with open dialogs first, then picture
 * pages, tutorial and story, and the heroine's walk last. The flags are shared with the code that
 * opens the dialogs, so each branch clears its own before going on. hideScenarioLayout removes the
 * stage, whose presence tapEnded uses to tell story from home.
 */
#include "game/scenario/scenario_input.h"

#include "engine/action/actions.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/event/notification_center.h"
#include "engine/input/touch.h"
#include "engine/input/touch_listener.h"
#include "engine/scene/director.h"
#include "engine/store/settings_store.h"
#include "engine/ui/widget.h"
#include "game/app/facing.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/app/store_keys.h"
#include "game/dialogs/modal_dialog.h"
#include "game/scenario/picture_pages.h"
#include "game/scenario/scenario_ids.h"
#include "game/scenario/scenario_runner.h"
#include "game/scenario/scenario_state.h"
#include "game/scenario/text_box.h"
#include "game/scenario/tutorial.h"
#include "game/scenario/tutorial_arrows.h"
#include "game/scenes/common.h"

namespace glowup {
namespace {

constexpr const char* kMoveAnimationNotification = "call_move_animation";
constexpr int kDefaultVideoThreshold = 50;

bool isHudScene(int sceneId) {
    return sceneId == scene_id::kHome || sceneId == scene_id::kReplayHome || sceneId == scene_id::kOuting;
}

}  // namespace

ScenarioInput::~ScenarioInput() {
    // The dispatcher forgets listeners of a screen that leaves the tree; one
    // still registered here belongs to a screen that never ran.
    if (listener_ && listener_->isRegistered()) {
        screen_.game().engine().director().touches().remove(listener_);
    }
}

// Calling add does not make this true by itself: the listener is registered only when install runs
// after the delay.
bool ScenarioInput::isInstalled() const {
    return listener_ && listener_->isRegistered();
}

// listener_ keeps its object after removal, so a set pointer does not mean that taps are heard;
// isInstalled asks the listener itself.
void ScenarioInput::remove() {
    if (listener_) {
        screen_.game().engine().director().touches().remove(listener_);
    }
    engine::log::line("remove touch event");
}

// Input goes off at once and comes back after `delay` seconds, even if a listener was active
// before the call. The wait is an action on the screen.
void ScenarioInput::add(float delay) {
    engine::log::line("add touch event");
    remove();
    screen_.runAction(
        engine::act::sequence(engine::act::delay(delay), engine::act::call([this] { install(); })));
}

void ScenarioInput::install() {
    // Two installs may be pending at once (a line's fade and its action each
    // give input back): the later one replaces the earlier, so a tap is
    // never heard twice.
    if (listener_) {
        screen_.game().engine().director().touches().remove(listener_);
    }
    auto listener = engine::TouchListener::make();
    listener->swallowTouches = false;
    Common* screen = &screen_;
    listener->onBegan = [screen](const engine::Touch& touch) { return screen->onTouchBegan(touch); };
    listener->onMoved = [screen](const engine::Touch& touch) { screen->onTouchMoved(touch); };
    listener->onEnded = [screen](const engine::Touch& touch) { screen->onTouchEnded(touch); };
    listener->onCancelled = [screen](const engine::Touch& touch) { screen->onTouchCancelled(touch); };
    listener_ = listener;
    screen_.game().engine().director().touches().addFixedPriority(listener, kPriority, &screen_);
}

// Closes the dialog on top and then runs what was waiting for it: the arrow to the home tab in
// tutorial step 5, and the offer of a rewarded video.
void ScenarioInput::closeModalDialog() {
    Game& game = screen_.game();
    GameManager& manager = game.manager();
    SceneFlags& flags = screen_.flags();
    // A tap while the last close is still settling finds the window gone;
    // it must not run the follow-ups a second time.
    if (!screen_.modalDialog().closeOnTap()) {
        return;
    }
    if (manager.tutorialStep == 5) {
        screen_.updateArrow(tutorial_arrows::kHomeTab.at(game.engine().director().windowSize().height));
    }
    if (flags.videoOffer) {
        // The roll is 0 to 99 and the offer goes ahead below the threshold, so a frequency of 30
        // means 30 rolls in 100 (0 to 29). A frequency of 0 does not turn the offer off; it
        // selects the default of 50.
        const int roll = static_cast<int>(game.engine().random().next() % 100);
        const int frequency = screen_.heartVideoFrequency();
        const int threshold = frequency == 0 ? kDefaultVideoThreshold : frequency;
        if (roll >= threshold || game.store().getBool(keys::kNotLifeShowMovie, false) ||
            !screen_.isRewardedVideoReady()) {
            flags.videoOffer = false;
        } else {
            // videoOffer stays set on this path; only a declined offer clears it here.
            Common* screen = &screen_;
            screen_.runAction(engine::act::sequence(
                engine::act::delay(0.1), engine::act::call([screen] { screen->createMovieDialog(); })));
        }
    }
}

// Text still being typed comes first in every state: the tap completes it and does nothing else.
// With the text complete, a tap asks for the next line, or, once lineFinished or lineEnding is
// set, closes the scenario. If both are set, lineFinished wins.
void ScenarioInput::storyTap() {
    ScenarioState& state = screen_.scenario();
    engine::log::line("scenario tap");
    if (!state.lineFinished && !state.lineEnding) {
        if (state.isTyping) {
            engine::log::line("show string stop");
            screen_.showTextAll();
        } else {
            screen_.updateScenario();
        }
    } else if (state.isTyping) {
        engine::log::line("show string stop");
        screen_.showTextAll();
    } else if (state.lineFinished) {
        screen_.runner().finishScenario();
    } else {
        screen_.runner().closeEnding();
    }
}

// The order of the tests is the priority, and a tap is used up by the first one that matches.
// Moving a test changes which window hears the tap when several flags are set.
void ScenarioInput::tapEnded(const engine::Touch& touch) {
    Game& game = screen_.game();
    GameManager& manager = game.manager();
    SceneFlags& flags = screen_.flags();

    if (flags.clearDialog) {
        flags.clearDialog = false;
        if (engine::Node* dialog = flags.clearDialogNode.get()) {
            dialog->removeFromParent();
        }
        flags.clearDialogNode.reset();
        screen_.createRetryDialog(false);
        return;
    }
    if (flags.evolutionDialog) {
        // A tap that finds swallow set only clears it; the dialog closes on the next one.
        if (flags.swallow) {
            flags.swallow = false;
            return;
        }
        flags.evolutionDialog = false;
        if (engine::Node* dialog = flags.evolutionDialogNode.get()) {
            dialog->removeFromParent();
        }
        flags.evolutionDialogNode.reset();
        if (manager.replayEvolved == 0 && game.store().getBool(keys::kTutorialEnd, false)) {
            const int chapter = game.store().getInt(keys::kCurrentStoryNo, 1);
            // Chapter 3 gets the chapter music and scenario 7, chapter 11 the ending music and
            // scenario 15. Chapter 1, also the default when nothing is stored, has no story: the
            // music is 0 and the tap ends with the dialog closed.
            const int music = scenario_id::storyMusicOfChapter(chapter);
            if (music == 0) {
                return;
            }
            game.sounds().playBgm(music, true);
            screen_.startScenario(scenario_id::scenarioOfChapter(chapter));
        } else {
            screen_.createTutorialDialog(6);
        }
        return;
    }
    if (flags.modalDialog) {
        closeModalDialog();
        return;
    }
    PicturePages& pages = screen_.picturePages();
    const bool onStage = screen_.childByTag(Common::kScenarioStageTag) != nullptr;
    // The heroine can be walked only on the home scene with no stage, no picture pages and no
    // tutorial. On other scenes a tap counts as a story tap even when there is no stage.
    if (onStage || manager.sceneId != scene_id::kHome || pages.comicsMode() || manager.isTutorialActive) {
        if (pages.comicsMode()) {
            pages.turnPage();
        } else if (manager.isTutorialActive) {
            engine::log::print("index:{}", manager.tutorialStep);
            screen_.tutorial().tap(manager.tutorialStep);
        } else {
            storyTap();
        }
        return;
    }
    if (flags.swallow) {
        flags.swallow = false;
        return;
    }
    walkHeroine(touch);
}

// Sends the heroine to the tapped point and lets her stand there for a while before the
// notification is posted. Nothing happens while she is busy, outside the walkable band or without
// a heroine.
void ScenarioInput::walkHeroine(const engine::Touch& touch) {
    SceneFlags& flags = screen_.flags();
    if (flags.heroineBusy) {
        return;
    }
    Game& game = screen_.game();
    const engine::Size window = game.engine().director().windowSize();
    const float x = touch.viewLocation.x;
    // The touch counts from the top and the stage from the bottom, so y is turned over, and the
    // target lies 30 units below the finger: in a window 1136 high, a tap at 700 gives 406.
    const float y = window.height - touch.viewLocation.y - 30;
    float tabBarHeight = 0;
    if (engine::Node* tabBar = screen_.childByTag(Common::kTabBarTag)) {
        // The bar's drawn height, with its scale, sets the lower edge of the band; without a tab
        // bar it counts as 0.
        tabBarHeight = tabBar->contentSize().height * tabBar->scaleY();
    }
    if (y > kWalkTop || y < tabBarHeight + kWalkAboveTabBar) {
        return;
    }
    engine::Armature* heroine = screen_.storyHeroine();
    if (heroine == nullptr) {
        return;
    }
    if (engine::Node* room = heroine->parent()) {
        room->removeChildByTag(Common::kBalloonTag);
    }
    // Also ends the sequence of an earlier tap, so its stand and notification steps do not cut
    // into the new walk.
    heroine->stopAllActions();
    engine::Random& random = game.engine().random();
    const std::uint32_t r1 = random.next();
    const std::uint32_t r2 = random.next();
    heroine->animation().play("tap_walk", 1, engine::MovementLoop::Loop);
    // The walk takes 0.8 to 1.2 s whatever the distance, so a far target means a faster walk. An
    // r2 of 13 gives (3 + 8) / 10 = 1.1 s.
    const double walkSeconds = static_cast<double>((r2 % 5) + 8) / 10.0;
    // Between 2.0 and 6.9 s: an r1 of 137 gives (37 + 20) / 10 = 5.7 s.
    const double standSeconds = static_cast<double>((r1 % 50) + 20) / 10.0;
    faceToward(*heroine, x);
    const engine::Vec2 target{x, y};
    Common* screen = &screen_;
    Game* services = &game;
    heroine->runAction(engine::act::sequence(
        engine::act::moveTo(walkSeconds, target),
        engine::act::call([heroine] { heroine->animation().play("stand", 1, engine::MovementLoop::Loop); }),
        engine::act::delay(standSeconds), engine::act::call([screen, services, heroine, target] {
            // Checked after the wait, since she may have become busy or been moved in the
            // meantime; the notification is posted only if she still stands exactly on the target.
            if (!screen->flags().heroineBusy && heroine->position().x == target.x &&
                heroine->position().y == target.y) {
                services->engine().notifications().post(kMoveAnimationNotification);
            }
        })));
}

// Fades the text box out and then takes the stage away, which is what returns taps on the home
// scene to the heroine. Without a text box it does nothing, and the bars are not brought back
// either.
void ScenarioInput::hideScenarioLayout(float duration) {
    engine::ui::Widget* root = screen_.textBox().root();
    if (root == nullptr) {
        return;
    }
    root->setCascadeOpacity(false);
    Common* screen = &screen_;
    Game* game = &screen_.game();
    root->runAction(engine::act::sequence(engine::act::fadeOut(duration), engine::act::call([screen, game] {
                                              // Read when the fade ends and not when it starts, so
                                              // the bars follow the scene that is current by then.
                                              if (isHudScene(game->manager().sceneId)) {
                                                  screen->showTabBar();
                                                  screen->showHeaderBar();
                                                  if (engine::Node* itemBar =
                                                          screen->childByTag(Common::kItemBarTag)) {
                                                      itemBar->setVisible(true);
                                                  }
                                              }
                                              screen->removeChildByTag(Common::kScenarioStageTag);
                                          })));
}

}  // namespace glowup
