#include "game/scenes/vr_top_scene.h"

#include "engine/anim/armature.h"
#include "engine/anim/armature_cache.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/event/notification_center.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/widget.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"

#include <fmt/format.h>

namespace glowup {
namespace {

constexpr int kOpeningTalk = 1;
constexpr int kTalkAfterFirstEvolution = 3;
constexpr int kTalkBeforeCloset = 5;
constexpr int kCurrentTutorialStep = -999;

}  // namespace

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

VrTopScene::VrTopScene(Game& game)
    : Common(game), hud_(*this), evolution_(*this, &hud_.header()), itemBar_(*this, hud_, evolution_) {
    observe(kShowCharacterNotification, [this] { showCharacter(); });
    itemBar_.wire(hud_.hooks());
    evolution_.onFlashEnd = [this] { itemBar_.setItemUseMark(false); };
}

VrTopScene::~VrTopScene() {
    game().engine().notifications().removeAllObservers(this);
}

std::unique_ptr<engine::Scene> VrTopScene::createScene(Game& game) {
    return createSceneWith<VrTopScene>(game);
}

bool VrTopScene::init() {
    std::unique_ptr<engine::ui::Widget> room = game().engine().layouts().load(kRoomLayout);
    const bool loaded = room != nullptr;
    if (!loaded) {
        engine::log::print("VrTopScene: {} did not load; the room stays empty", kRoomLayout);
        room = std::make_unique<engine::ui::Widget>();
    }
    positionFillDefference(*room);
    room_ = addChild(std::move(room), 0);

    hud_.header().createHeaderBar();
    hud_.header().updateExpGauge();
    hud_.header().updateExpLabel();
    hud_.tabBar().createTabBar();
    itemBar_.createItemBar();
    showCharacter();
    return loaded;
}

engine::Armature* VrTopScene::heroine() const {
    return room_ != nullptr ? dynamic_cast<engine::Armature*>(room_->childByTag(kHeroineTag)) : nullptr;
}

void VrTopScene::showCharacter() {
    if (room_ == nullptr) {
        return;
    }
    room_->removeChildByTag(kHeroineTag);
    pressed_ = false;
    engine::Engine& engine = game().engine();
    const int costume = game().manager().replayEvolved;
    const std::string file = fmt::format("panels/animation/Chara{:02d}.ExportJson", costume);
    engine.armatures().addFile(file);
    std::unique_ptr<engine::Armature> made = engine.armatures().create(fmt::format("Chara{:02d}", costume));
    if (!made) {
        engine::log::print("VrTopScene: no heroine for replayEvolved {} ({}); the room stays empty", costume,
                           file);
        return;
    }
    // "stand" loops as its data says; in a replay she never walks off.
    made->animation().play("stand");
    made->setAnchor({0.5f, 0});
    const engine::Size window = engine.director().windowSize();
    made->setPosition(window.width / 2, window.height / 2 - kStartBelowMiddle);

    // Her tap area only tells the background taps that a finger is on her.
    auto area = std::make_unique<engine::ui::Button>(engine.spriteFrames(), "panels/white.png");
    area->setOpacity(0);
    const engine::Size size = made->contentSize();
    area->setContentSize({size.width / 1.8f, size.height * 0.9f});
    area->setAnchor({0.5f, 0.5f});
    area->setPosition(size.width / 2, size.height / 2);
    area->setTouchCallback([this](engine::ui::Widget&, engine::ui::TouchEvent event) {
        pressed_ =
            event == engine::ui::TouchEvent::Began || (pressed_ && event == engine::ui::TouchEvent::Moved);
    });
    made->addChild(std::move(area), 0, "heroineTapArea");
    room_->addChild(std::move(made), kHeroineZ, kHeroineTag);
}

void VrTopScene::onTransitionFinished() {
    const GameManager& manager = game().manager();
    switch (chooseReplayEntry(manager)) {
        case ReplayEntry::OpeningTalk:
            startScenario(kOpeningTalk);
            break;
        case ReplayEntry::TutorialSpeech:
            addTouchEvent(kTutorialTapsDelay);
            createTutorialDialog(kCurrentTutorialStep);
            break;
        case ReplayEntry::TalkAfterFirstEvolution:
            startScenario(kTalkAfterFirstEvolution);
            break;
        case ReplayEntry::TalkBeforeCloset:
            startScenario(kTalkBeforeCloset);
            break;
        case ReplayEntry::ChapterStory:
            startStoryScenario(manager.replayStoryNo);
            break;
    }
}

}  // namespace glowup
