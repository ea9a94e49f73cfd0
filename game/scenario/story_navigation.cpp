#include "game/scenario/story_navigation.h"

#include "engine/app/engine.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/scenes/scene_directory.h"

namespace glowup::story_navigation {

void goHome(Game& game, double seconds) {
    game.manager().sceneId = scene_id::kHome;
    game.engine().director().replaceScene(scenes::makeHome(game), engine::Transition::fade(seconds));
}

void goReplayHome(Game& game, double seconds, engine::Color3 through) {
    game.manager().sceneId = scene_id::kReplayHome;
    // The replay home is the home screen run with the replay scene id; it
    // reads the id to behave as the replay copy.
    game.engine().director().replaceScene(scenes::makeHome(game), engine::Transition::fade(seconds, through));
}

void backToGallery(Game& game) {
    GameManager& manager = game.manager();
    manager.isTutorialActive = false;
    manager.tutorialStep = 0;
    manager.isReplay = false;
    manager.isOpeningReplay = false;
    manager.replayEvolved = 0;
    manager.previousSceneId = 0;
    manager.sceneId = scene_id::kGallery;
    game.engine().director().replaceScene(scenes::makeGallery(game),
                                          engine::Transition::fade(kGallerySeconds));
}

}  // namespace glowup::story_navigation
