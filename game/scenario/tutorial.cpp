/*
 * Runs the tutorial's background taps as a step machine: tap() swaps the speech, closes it and
 * points an arrow at the next widget, or ends a stretch by starting a scenario, posting a
 * notification or leaving the scene. The step number lives in GameManager, shared with other
 * scenes, while the dialog and arrow live in the screen's tree and are held here by reference.
 * updateDialog() expects a dialog made by createDialog(), and updateArrow() an arrow made by
 * initArrow(); without one they change nothing on screen.
 */
#include "game/scenario/tutorial.h"

#include "engine/action/actions.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/anim/armature_cache.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/event/notification_center.h"
#include "engine/media/label.h"
#include "engine/scene/director.h"
#include "engine/store/settings_store.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/widget.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/app/sound_ids.h"
#include "game/app/store_keys.h"
#include "game/scenario/label_factory.h"
#include "game/scenario/scenario_ids.h"
#include "game/scenario/story_navigation.h"
#include "game/scenario/tutorial_arrows.h"
#include "game/scenes/common.h"

namespace glowup {
namespace {

constexpr const char* kDialogFile = "panels/dialogText.json";
constexpr const char* kArrowFile = "panels/animation/TArrow.ExportJson";
constexpr const char* kCallEnemyNotification = "call_enemy";
constexpr double kFadeSeconds = 0.1;

}  // namespace

std::string Tutorial::textOf(int step) const {
    const engine::Value& text = screen_.settings()["tutorial"][std::to_string(step)];
    if (!text.isString()) {
        engine::log::print(
            "settings.plist: key \"tutorial\" / \"{}\": expected the speech of tutorial step {}; "
            "the speech is left empty",
            step, step);
        return {};
    }
    return text.asString();
}

void Tutorial::createDialog(int step) {
    Game& game = screen_.game();
    std::unique_ptr<engine::ui::Widget> layout = game.engine().layouts().load(kDialogFile);
    layout->setCascadeOpacity(true);
    engine::Node* window = layout->findByName("imgDialog");
    if (window == nullptr) {
        engine::log::print("{}: no \"imgDialog\"; the speech shows without its window", kDialogFile);
        window = layout.get();
    }
    // Resolved once here, so the text lookup below gets a real step and not -999.
    if (step == kCurrentStep) {
        step = game.manager().tutorialStep;
    }
    auto label = screen_.createWithFont(textOf(step), story_text::kStoryFont, kTextSize);
    const engine::Size size = window->contentSize();
    // The label wraps in its own unscaled units: a window 600 wide and a scale of 0.5 give (600 -
    // 50) / 0.5 = 1100.
    label->setWrapWidth((size.width - kSideMargins) / label->scaleX());
    label->setLineHeight(game.manager().useBitmapFont == 1 ? kLineHeight : kSystemFontLineHeight);
    label->setAlignment(engine::TextAlign::Center);
    label->setAnchor({0.5f, 0.5f});
    label->setPosition(size.width / 2, size.height / 2);
    window->addChild(std::move(label), 2, kTextTag);

    engine::ui::Widget* added = screen_.addChild(std::move(layout), kDialogZ, "tutorialDialog");
    added->setCascadeOpacity(false);
    screen_.positionFillDefference(*added);
    added->setOpacity(0);
    added->runAction(engine::act::fadeIn(kFadeSeconds));
    dialog_.reset(added);
}

void Tutorial::updateDialog() {
    GameManager& manager = screen_.game().manager();
    // The step moves on even if no label is found below, so a missing dialog cannot hold the
    // tutorial at one step.
    manager.tutorialStep += 1;
    engine::Node* shown = dialog();
    engine::Node* window = shown != nullptr ? shown->findByName("imgDialog") : nullptr;
    if (window == nullptr) {
        window = shown;
    }
    auto* label = window != nullptr ? dynamic_cast<engine::Label*>(window->childByTag(kTextTag)) : nullptr;
    if (label == nullptr) {
        engine::log::print("tutorial step {}: no speech on screen to show the next text in",
                           manager.tutorialStep);
        return;
    }
    label->setText(textOf(manager.tutorialStep));
}

void Tutorial::closeDialog() {
    if (engine::Node* shown = dialog()) {
        shown->runAction(
            engine::act::sequence(engine::act::fadeOut(kFadeSeconds), engine::act::removeSelf()));
    }
    // Let go at once, not after the fade: dialog() is null from here, and a dialog created
    // meanwhile is not mixed up with the one fading out.
    dialog_.reset();
}

void Tutorial::tap(int step) {
    Game& game = screen_.game();
    GameManager& manager = game.manager();
    const engine::Size window = game.engine().director().windowSize();
    // Steps 7 and 8, among others, have no case, so a tap there does nothing. The cases that call
    // updateDialog() and step 15 advance tutorialStep; steps 2, 4 and 5 leave it unchanged.
    switch (step) {
        case 1:
        case 3:
        case 9:
        case 12:
            updateDialog();
            break;
        case 2:
            closeDialog();
            initArrow();
            updateArrow(tutorial_arrows::kShopTab.at(window.height));
            screen_.removeTouchEvent();
            break;
        case 4:
            closeDialog();
            initArrow();
            updateArrow(tutorial_arrows::kFirstShopItem.at(window.height));
            screen_.removeTouchEvent();
            break;
        case 5:
            closeDialog();
            initArrow();
            updateArrow(tutorial_arrows::kItemBarSwitch.at(window.height));
            screen_.removeTouchEvent();
            break;
        case 6:
            closeDialog();
            screen_.removeTouchEvent();
            // Turned off before the story scenario starts, so the scenario does not begin with the
            // tutorial still active.
            manager.isTutorialActive = false;
            game.sounds().playBgm(sound_id::kStoryMusic, true);
            screen_.startScenario(scenario_id::kTutorial);
            break;
        case 10:
        case 11:
            closeDialog();
            screen_.removeTouchEvent();
            game.engine().notifications().post(kCallEnemyNotification);
            break;
        case 13:
            closeDialog();
            screen_.removeTouchEvent();
            manager.isTutorialActive = false;
            if (manager.isReplay) {
                manager.previousSceneId = scene_id::kGallery;
                story_navigation::goReplayHome(game, 1.0, engine::Color3::white());
            } else {
                story_navigation::goHome(game, 0.7);
            }
            break;
        case 14:
            closeDialog();
            screen_.removeTouchEvent();
            initArrow();
            // Counted from the top: a window 960 high gives y = 960 - 50 = 910.
            updateArrow(tutorial_arrows::kFirstCostume.at(window.height));
            break;
        case 15:
            // Must come before the increment: the dialog reads tutorialStep and so shows text 15.
            // The step then moves to 16, whose case ends the tutorial.
            createDialog(kCurrentStep);
            manager.tutorialStep += 1;
            removeArrow();
            break;
        case 16:
            closeDialog();
            screen_.removeTouchEvent();
            if (manager.isReplay) {
                story_navigation::backToGallery(game);
            } else {
                game.store().setBool(keys::kCostumeTutorialEnd, true);
                // The closet asks for this key before its back button and, outside a replay, its
                // \"btnYes\" button answer; the flush writes it out with the flag above.
                game.store().setBool(keys::kTutorialEnd, true);
                game.store().flush();
                manager.isTutorialActive = false;
                manager.tutorialStep = 0;
            }
            break;
        default:
            break;
    }
}

void Tutorial::initArrow() {
    engine::Engine& engine = screen_.game().engine();
    engine.armatures().addFile(kArrowFile);
    std::unique_ptr<engine::Armature> made = engine.armatures().create("TArrow");
    if (!made) {
        engine::log::print("{}: no \"TArrow\" armature; the tutorial goes on without its pointer",
                           kArrowFile);
        return;
    }
    made->animation().playByIndex(0);
    made->setAnchor({0.5f, 0.5f});
    arrow_.reset(screen_.addChild(std::move(made), 10, Common::kArrowTag));
}

// removeArrow() takes the node off the screen without clearing arrow_, so a node with no parent
// counts as gone.
engine::Armature* Tutorial::arrow() const {
    engine::Node* shown = arrow_.get();
    return shown != nullptr && shown->parent() != nullptr ? static_cast<engine::Armature*>(shown) : nullptr;
}

void Tutorial::updateArrow(engine::Vec2 position) {
    if (engine::Armature* shown = arrow()) {
        // Position only: the four spots used by tap() have rotation 0. A spot such as kDressUp,
        // turned by 180, would also need the arrow rotated.
        shown->setPosition(position);
    }
}

void Tutorial::removeArrow() {
    screen_.removeChildByTag(Common::kArrowTag);
}

}  // namespace glowup
