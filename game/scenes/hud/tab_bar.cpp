/*
 * Builds the tab bar from its layout, wires the four buttons and decides what a press does on the
 * current screen. A finished touch passes two gates: buttonsLocked in the shared callback, then
 * allowed in the press method. The press method then goes by GameManager::sceneId and opens a
 * screen through scene_router, asks first through a hook, or, for an outing from home, locks the
 * bar and walks the heroine out. The screen owns the widgets; the pointers kept here are plain
 * references to them.
 */
#include "game/scenes/hud/tab_bar.h"

#include "engine/action/actions.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/scene/director.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/widget.h"
#include "game/app/facing.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/app/sound_ids.h"
#include "game/app/store_keys.h"
#include "game/scenes/common.h"
#include "game/scenes/hud/exp_drain.h"
#include "game/scenes/hud/hud_hooks.h"
#include "game/scenes/scene_router.h"

namespace glowup {
namespace {

// The tutorial steps whose arrow points at a tab.
constexpr int kShopStep = 2;
constexpr int kHomeStep = 5;
constexpr int kOutingStep = 9;
constexpr int kNoStep = 0;
constexpr int kFullHearts = 5;
// The heroine stops this far below the middle of the room before leaving.
constexpr float kLeaveSpotBelowMiddle = 90;

}  // namespace

// The references are stored and nothing is called through them here: Hud's constructor fills the
// hooks in its body, after this bar has been built.
TabBar::TabBar(Common& screen, const ExpDrain& drain, HudHooks& hooks)
    : screen_(screen), drain_(drain), hooks_(hooks) {}

void TabBar::createTabBar() {
    if (root_ != nullptr) {
        engine::log::print("{}: the tab bar is built already", screen_.kind());
        return;
    }
    std::unique_ptr<engine::ui::Widget> layout = screen_.game().engine().layouts().load(kLayout);
    layout->setAnchor({0, 0});
    home_ = engine::ui::find<engine::ui::Button>(layout.get(), "btnHome");
    outing_ = engine::ui::find<engine::ui::Button>(layout.get(), "btnOuting");
    shop_ = engine::ui::find<engine::ui::Button>(layout.get(), "btnShop");
    gallery_ = engine::ui::find<engine::ui::Button>(layout.get(), "btnGallery");
    // Taken before the move below. Handing the layout to the screen moves ownership, not the
    // widget, so this pointer and the four button pointers stay valid.
    root_ = layout.get();
    dimCurrentScreensButton();
    attachButtons();
    updateGalleryBadge();
    layout->setPosition(0, 0);
    screen_.addChild(std::move(layout), kZOrder, Common::kTabBarTag);
    hooks_.lifeState();
}

// Depends on sceneId already naming the new screen while it is built, which is why hud::openScreen
// stores the id before calling makeScreen. An id outside the cases, such as the prologue's, leaves
// the four buttons bright and enabled.
void TabBar::dimCurrentScreensButton() {
    engine::ui::Button* current = nullptr;
    switch (screen_.game().manager().sceneId) {
        case scene_id::kOuting:
            current = outing_;
            break;
        case scene_id::kShop:
        case scene_id::kReplayShop:
            current = shop_;
            break;
        case scene_id::kGallery:
            current = gallery_;
            break;
        case scene_id::kHome:
        case scene_id::kCloset:
        case scene_id::kReplayHome:
        case scene_id::kReplayCloset:
            // The closet is reached from home, so home is where it belongs.
            current = home_;
            break;
        default:
            break;
    }
    if (current != nullptr) {
        current->setBright(false);
        current->setEnabled(false);
    }
}

// Reads the state anew at each call, so it also takes the badge away again. Before createTabBar
// gallery_ is null and the call does nothing.
void TabBar::updateGalleryBadge() {
    if (gallery_ == nullptr) {
        return;
    }
    if (engine::ui::Widget* badge = engine::ui::child(gallery_, "imgBatch")) {
        badge->setVisible(screen_.isGalleryBatch());
    }
}

void TabBar::showTabBar() {
    if (root_ != nullptr) {
        root_->setVisible(true);
    }
}

void TabBar::hideTabBar() {
    if (root_ != nullptr) {
        root_->setVisible(false);
    }
}

bool TabBar::buttonsLocked() const {
    return drain_.isRunning() || screen_.flags().leavingHome;
}

// With the tutorial unfinished at step 5, home passes (5 == 5) and the shop does not (2 != 5). The
// test against kNoStep is needed because with tutorialStep at 0 the gallery's 0 would match. A
// replay drops to the same step test even after the tutorial.
bool TabBar::allowed(int step) const {
    const GameManager& manager = screen_.game().manager();
    if (screen_.store().getBool(keys::kTutorialEnd, false) && !manager.isReplay) {
        return true;
    }
    return step != kNoStep && manager.tutorialStep == step;
}

void TabBar::attachButtons() {
    // Builds one callback per button around a member function pointer. The lock is tested when the
    // touch ends, not when the callback is attached, so a drain or departure that starts while the
    // finger is down still blocks the press.
    const auto onEnded = [this](void (TabBar::*press)()) {
        return [this, press](engine::ui::Widget&, engine::ui::TouchEvent event) {
            if (event == engine::ui::TouchEvent::Ended && !buttonsLocked()) {
                (this->*press)();
            }
        };
    };
    if (shop_ != nullptr) {
        shop_->setTouchCallback(onEnded(&TabBar::pressShop));
    }
    if (home_ != nullptr) {
        home_->setTouchCallback(onEnded(&TabBar::pressHome));
    }
    if (gallery_ != nullptr) {
        gallery_->setTouchCallback(onEnded(&TabBar::pressGallery));
    }
    if (outing_ != nullptr) {
        outing_->setTouchCallback(onEnded(&TabBar::pressOuting));
    }
}

void TabBar::askGoHome(int target) {
    hooks_.askGoHome(target);
}

void TabBar::pressShop() {
    if (!allowed(kShopStep)) {
        return;
    }
    Game& game = screen_.game();
    game.sounds().playSE(sound_id::kButton);
    switch (const int here = game.manager().sceneId) {
        case scene_id::kHome:
        case scene_id::kCloset:
        case scene_id::kShop:
        case scene_id::kGallery:
        case scene_id::kReplayShop:
            scene_router::open(game, scene_id::kShop);
            break;
        case scene_id::kOuting:
            askGoHome(scene_id::kShop);
            break;
        case scene_id::kReplayHome:
        // The replay closet is the replay home's, as the closet is the home's.
        case scene_id::kReplayCloset:
            scene_router::open(game, scene_id::kReplayShop);
            break;
        default:
            engine::log::print("hud: the shop tab has nowhere to go from scene {}", here);
            break;
    }
}

void TabBar::pressHome() {
    if (!allowed(kHomeStep)) {
        return;
    }
    Game& game = screen_.game();
    game.sounds().playSE(sound_id::kButton);
    switch (const int here = game.manager().sceneId) {
        case scene_id::kHome:
        case scene_id::kCloset:
        case scene_id::kShop:
        case scene_id::kGallery:
        case scene_id::kReplayHome:
            scene_router::open(game, scene_id::kHome);
            break;
        case scene_id::kOuting:
            askGoHome(scene_id::kHome);
            break;
        case scene_id::kReplayShop:
            scene_router::open(game, scene_id::kReplayHome);
            break;
        default:
            engine::log::print("hud: the home tab has nowhere to go from scene {}", here);
            break;
    }
}

void TabBar::pressGallery() {
    if (!allowed(kNoStep)) {
        return;
    }
    Game& game = screen_.game();
    GameManager& manager = game.manager();
    game.sounds().playSE(sound_id::kButton);
    const int here = manager.sceneId;
    if (here == scene_id::kHome || here == scene_id::kCloset || here == scene_id::kOuting ||
        here == scene_id::kShop) {
        // From the main screens the gallery opens at its first page; from
        // its own replays it comes back where the player was.
        manager.galleryPage = 1;
    }
    switch (here) {
        case scene_id::kHome:
        case scene_id::kCloset:
        case scene_id::kShop:
        case scene_id::kGallery:
        case scene_id::kReplayHome:
        case scene_id::kReplayShop:
            scene_router::open(game, scene_id::kGallery);
            break;
        case scene_id::kOuting:
            askGoHome(scene_id::kGallery);
            break;
        default:
            engine::log::print("hud: the gallery tab has nowhere to go from scene {}", here);
            break;
    }
}

void TabBar::pressOuting() {
    if (!allowed(kOutingStep)) {
        return;
    }
    Game& game = screen_.game();
    const GameManager& manager = game.manager();
    const int hearts = screen_.store().getInt(keys::kLifeCount, kFullHearts);
    // A replayed chapter leaves from the replay home with hearts to spare:
    // it spends none, so it needs none.
    const bool replayLeavesHome = manager.sceneId == scene_id::kReplayHome && manager.replayEvolved != 0;
    // A replay from its home skips both tests below. Otherwise the hearts come first: with 0
    // hearts the message appears on whichever screen the bar is, and with 3 hearts away from home
    // the confirmation dialog opens instead of the walk.
    if (!replayLeavesHome) {
        if (hearts <= 0) {
            game.sounds().playSE(sound_id::kWrong);
            screen_.flags().videoOffer = true;
            const engine::Value& text = screen_.settings()["dialog"]["not_life"];
            if (!text.isString()) {
                engine::log::line("settings.plist: dialog/not_life should be a string; the message is empty");
            }
            const std::string message = text.isString() ? text.asString() : std::string();
            hooks_.showMessage(message);
            return;
        }
        if (manager.sceneId != scene_id::kHome) {
            game.sounds().playSE(sound_id::kButton);
            hooks_.confirmOuting();
            return;
        }
    }
    // The disabled button and the leavingHome flag stop a second press from starting another walk;
    // the flag also locks the other tabs through buttonsLocked.
    if (outing_ != nullptr) {
        outing_->setEnabled(false);
    }
    game.sounds().playSE(sound_id::kButton);
    screen_.flags().leavingHome = true;
    hooks_.leaveHome();
    walkHeroineOut();
}

// On a 640 by 1136 window the target is (320, 478): half of each side, then 90 lower. Without a
// heroine the way out is played at once, so the outing does not depend on her being there.
void TabBar::walkHeroineOut() {
    const engine::Size window = screen_.game().engine().director().windowSize();
    const engine::Vec2 target{window.width / 2, window.height / 2 - kLeaveSpotBelowMiddle};
    engine::Armature* heroine = screen_.storyHeroine();
    if (heroine == nullptr) {
        lifeAnimation();
        return;
    }
    const engine::Vec2 at = heroine->position();
    if (at.x == target.x || at.y == target.y) {
        lifeAnimation();
        return;
    }
    // The balloon hangs on the room beside her, not on her, so it would stay behind when she walks
    // off.
    if (engine::Node* room = heroine->parent()) {
        room->removeChildByTag(Common::kBalloonTag);
    }
    // Ends whatever walk or rest she was in; a move still running would pull against the new one.
    heroine->stopAllActions();
    heroine->animation().play("tap_walk", engine::ArmatureAnimation::kDefaultBlend,
                              engine::MovementLoop::Loop);
    // Facing her way, or she would walk backwards.
    faceToward(*heroine, target.x);
    // The outing continues from the last step of this sequence. Stopping her actions during the
    // 0.8 seconds would drop that call, with leavingHome still set and the tabs still locked.
    heroine->runAction(engine::act::sequence(engine::act::moveTo(kWalkOutSeconds, target),
                                             engine::act::call([this] { lifeAnimation(); })));
}

void TabBar::lifeAnimation() {
    hooks_.lifeAnimation();
}

}  // namespace glowup
