/*
 * Plays a looping animation and uses its movement events as the clock that ends the screen.
 * onTransitionFinished builds the picture and connects the events to movementEvent, which counts
 * them and opens the next screen once; if the animation cannot be made, it is called directly.
 */
#include "game/scenes/loading_scene.h"

#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/anim/armature_cache.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/app/store_keys.h"
#include "game/scenes/scene_router.h"

namespace glowup {

std::unique_ptr<engine::Scene> LoadingScene::createScene(Game& game) {
    return createSceneWith<LoadingScene>(game);
}

void LoadingScene::onTransitionFinished() {
    engine::Engine& engine = game().engine();
    const engine::Size window = engine.director().windowSize();

    auto background = std::make_unique<engine::Sprite>(engine.spriteFrames().frameOrImage("load_bg.jpg"));
    background->setAnchor({0.5f, 1.0f});
    background->setPosition(window.width / 2, window.height);
    addChild(std::move(background), 0, "loadBg");

    engine.armatures().addFile("panels/animation/Loading.ExportJson");
    std::unique_ptr<engine::Armature> loading = engine.armatures().create("Loading");
    if (!loading) {
        // Without its animation nothing would ever move on: go at once.
        engine::log::line("LoadingScene: no \"Loading\" animation; moving on without it");
        // Puts the counter where the fourth event would find it, so the single call below leaves
        // at once.
        events_ = 3;
        movementEvent();
        return;
    }
    loading->animation().playByIndex(0, engine::ArmatureAnimation::kDefaultBlend, engine::MovementLoop::Loop);
    loading->animation().setEventCallback(
        [this](engine::Armature&, engine::MovementEvent, std::string_view) { movementEvent(); });
    loading->setAnchor({0.5f, 0.5f});
    loading->setPosition(320, window.height / 2 + 100);
    addChild(std::move(loading), 5, "loading");
}

// The test comes before the count: events 1 to 3 see 0, 1 and 2 and just add one, the fourth sees
// 3 and leaves. The animation goes on looping, so leaving_ keeps later events from opening a
// second screen.
void LoadingScene::movementEvent() {
    if (events_ >= 3 && !leaving_) {
        leaving_ = true;
        const int next = store().getBool(keys::kShowOpening, false) ? scene_id::kHome : scene_id::kPrologue;
        scene_router::open(game(), next, engine::Transition::fade(kLeaveFadeSeconds));
    }
    ++events_;
}

}  // namespace glowup
