/*
 * Shows the title picture, then hands over to the loading screen. init only puts up the picture;
 * the timing starts in onTransitionFinished, and replaceLoadScene either moves on or puts itself
 * off while a dialog is open.
 */
#include "game/scenes/splash_scene.h"

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/app/game.h"
#include "game/scenes/scene_router.h"

namespace glowup {

std::unique_ptr<engine::Scene> SplashScene::createScene(Game& game) {
    return createSceneWith<SplashScene>(game);
}

bool SplashScene::init() {
    auto picture =
        std::make_unique<engine::Sprite>(game().engine().spriteFrames().frameOrImage("splash_1136_h.png"));
    positionFillDefference(*picture);
    addChild(std::move(picture), 0, "splash");
    return true;
}

void SplashScene::onTransitionFinished() {
    watchStoreNotices();
    scheduleOnce(
        "replaceLoadScene", [this](float dt) { replaceLoadScene(dt); }, kShowSeconds);
}

void SplashScene::replaceLoadScene(float) {
    // A message about the saved progress stays until the player closed it.
    if (flags().modalDialog) {
        // The one-shot timer is set anew on each look, so the checking ends by itself with the
        // look that finds no dialog.
        scheduleOnce(
            "replaceLoadScene", [this](float dt) { replaceLoadScene(dt); }, kNoticeWaitSeconds);
        return;
    }
    scene_router::openLoading(game());
    engine::log::line("splashおわり");
}

}  // namespace glowup
