/*
 * Opens the scene that follows a finished story screen by handing scene_router an id and a fade;
 * backToGallery also wipes the GameManager's tutorial and replay values before it asks for the
 * switch.
 */
#include "game/scenario/story_navigation.h"

#include "engine/app/engine.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/scenes/scene_router.h"

namespace glowup::story_navigation {

void goHome(Game& game, double seconds) {
    scene_router::open(game, scene_id::kHome, engine::Transition::fade(seconds));
}

void goReplayHome(Game& game, double seconds, engine::Color3 through) {
    scene_router::open(game, scene_id::kReplayHome, engine::Transition::fade(seconds, through));
}

void backToGallery(Game& game) {
    GameManager& manager = game.manager();
    // Step 16 of a replayed tutorial relies on this reset: Tutorial::tap() clears none of these
    // values there.
    manager.isTutorialActive = false;
    manager.tutorialStep = 0;
    manager.isReplay = false;
    manager.isOpeningReplay = false;
    manager.replayEvolved = 0;
    manager.previousSceneId = 0;
    scene_router::open(game, scene_id::kGallery, engine::Transition::fade(kGallerySeconds));
}

}  // namespace glowup::story_navigation
