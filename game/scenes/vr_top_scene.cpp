/*
 * Runs the replay version of the home room. The constructor ties header, item bar and evolution
 * dialog together, init builds the room and stands the heroine in it, and when the scene
 * transition has finished one entry is picked from the game manager's replay state and started.
 * The manager is read here for the costume, the tutorial step and the story number.
 */
#include "game/scenes/vr_top_scene.h"

#include "engine/anim/armature.h"
#include "engine/app/engine.h"
#include "engine/event/notification_center.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/scenario/scenario_ids.h"
#include "game/scenes/home_room.h"

namespace glowup {
namespace {

constexpr int kCurrentTutorialStep = -999;

}  // namespace

// The opening flag is tested before the step, so it wins whatever tutorialStep holds. A step
// without a case of its own, such as 2 or 14, falls through to the chapter story.
ReplayEntry chooseReplayEntry(const GameManager& manager) {
    if (manager.isOpeningReplay) {
        return ReplayEntry::OpeningTalk;
    }
    switch (manager.tutorialStep) {
        case 1:
        case 5:
            return ReplayEntry::TutorialSpeech;
        case 9:
            return ReplayEntry::TalkAfterFirstEvolution;
        case 13:
            return ReplayEntry::TalkBeforeCloset;
        default:
            return ReplayEntry::ChapterStory;
    }
}

// hud_ is declared before evolution_ and itemBar_, so it is already built when they take its
// header and the bar itself; keep that order in the class.
VrTopScene::VrTopScene(Game& game)
    : Common(game), hud_(*this), evolution_(*this, &hud_.header()), itemBar_(*this, hud_, evolution_) {
    observe(kShowCharacterNotification, [this] { showCharacter(); });
    itemBar_.wire(hud_.hooks());
    evolution_.onFlashEnd = [this] { itemBar_.setItemUseMark(false); };
}

VrTopScene::~VrTopScene() = default;

std::unique_ptr<engine::Scene> VrTopScene::createScene(Game& game) {
    return createSceneWith<VrTopScene>(game);
}

bool VrTopScene::init() {
    // A failed build is reported through the return value; showCharacter copes with it by
    // returning when there is no layout.
    const bool loaded = room_.build("VrTopScene", hud_, itemBar_);
    showCharacter();
    return loaded;
}

engine::Armature* VrTopScene::heroine() const {
    return room_.heroine();
}

void VrTopScene::showCharacter() {
    engine::ui::Widget* room = room_.layout();
    if (room == nullptr) {
        return;
    }
    room->removeChildByTag(kHeroineTag);
    // The new heroine has not seen the touch that may have been held on the old one, so the flag
    // must not carry over.
    pressed_ = false;
    std::unique_ptr<engine::Armature> made =
        room_.makeHeroine(game().manager().replayEvolved, "VrTopScene", "replayEvolved");
    if (!made) {
        return;
    }
    // "stand" loops as its data says; in a replay she never walks off.
    made->animation().play("stand");
    // Her tap area only tells the background taps that a finger is on her.
    room_.addTapArea(*made, [this](engine::ui::TouchEvent event) {
        // A move keeps the press but cannot start one: Began, Moved, Ended gives true, true,
        // false, while a lone Moved stays false.
        pressed_ =
            event == engine::ui::TouchEvent::Began || (pressed_ && event == engine::ui::TouchEvent::Moved);
    });
    room_.place(std::move(made));
}

void VrTopScene::onTransitionFinished() {
    const GameManager& manager = game().manager();
    switch (chooseReplayEntry(manager)) {
        case ReplayEntry::OpeningTalk:
            startScenario(scenario_id::kOpeningTalk);
            break;
        case ReplayEntry::TutorialSpeech:
            addTouchEvent(kTutorialTapsDelay);
            createTutorialDialog(kCurrentTutorialStep);
            break;
        case ReplayEntry::TalkAfterFirstEvolution:
            startScenario(scenario_id::kTalkAfterFirstEvolution);
            break;
        case ReplayEntry::TalkBeforeCloset:
            startScenario(scenario_id::kTalkBeforeCloset);
            break;
        case ReplayEntry::ChapterStory:
            startStoryScenario(manager.replayStoryNo);
            break;
    }
}

}  // namespace glowup
